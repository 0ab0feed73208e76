#include "doc/celvo_doc.h"

#include "doc/fit_window.h"
#include "doc/message_box_sink.h"
#include "doc/puzzle_file_texts.h"
#include "doc/resize_crossword.h"
#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "messages/window_messages.h"
#include "messages/window_tr.h"
#include "model/apply_palette.h"
#include "model/crossword_file.h"
#include "model/journal_rollback.h"
#include "platform/recent_files.h"
#include "platform/ui_text.h"
#include "res/app_strings.h"
#include "solver/check_clues.h"

#include <algorithm>

namespace celvo {

namespace {

constexpr qsizetype MAX_NAME_LENGTH = 255;

// The name of a file without its folder, as the title shows it.
QString FileTitle(const CFilePath& path) {
    return path.ShownFileName().left(MAX_NAME_LENGTH);
}

// A reader's fault or writer's refusal for a file of an exchange format, else the notice.
QString FileOutcomeMessage(const FormatNotice& fault, const Notice& notice) {
    return fault.kind == FormatNoticeKind::None ? NoticeMessage(notice)
                                                : FormatNoticeMessage(fault);
}

// The reader's notes as one line for the status bar.
std::string JoinedNotes(const std::vector<std::string>& notes) {
    std::string line;
    for (const std::string& note : notes)
        line += (line.empty() ? "" : " ") + note;
    return line;
}

} // namespace

QString CrosswordFileFilter() {
    return UiText(CROSSWORD_FILTER_NAME) + QStringLiteral(";;") + UiText(ALL_FILES_FILTER);
}

CCelvoDoc::CCelvoDoc(AppState& app) : m_app(app), m_strName(UiText(UNTITLED_NAME)) {}

CCelvoDoc::~CCelvoDoc() = default;

void CCelvoDoc::SetPathName(const CFilePath& path) {
    m_pathName = path.Absolute();
    m_app.m_settings.SetRecentFiles(WithRecentFile(m_app.m_settings.RecentFiles(), path));
}

bool CCelvoDoc::SaveModified() {
    if (!IsModified())
        return true;
    const PromptAnswer answer = m_app.m_prompter.ShowMessage(
        SaveChangesQuestion(m_strName), PromptButtons::YesNoCancel, PromptIcon::Question);
    if (answer == PromptAnswer::Cancel)
        return false;
    if (answer == PromptAnswer::No)
        return true;
    OnFileSave();
    return !IsModified();
}

const IPuzzleFormat& CCelvoDoc::Format() const {
    return m_pFormat ? *m_pFormat : NmgFormat();
}

CellMeaning CCelvoDoc::Meaning() const {
    return m_bEditMode ? CellMeaning::Picture : CellMeaning::Progress;
}

void CCelvoDoc::OnFileSave() {
    // A file that can no longer be written is saved under a new name instead.
    if (m_pathName.Exists() && !m_pathName.IsWritable()) {
        DoSave(CFilePath());
        return;
    }
    // What another program wrote is overwritten only when the user says so; a file that was
    // removed meanwhile is simply written again.
    if (m_app.m_bCrosswordReady && !m_pathName.IsEmpty()) {
        const FileStamp now = StampOf(m_pathName.LocalPath());
        if (now.exists && now != m_diskStamp) {
            HideCaret();
            if (m_app.m_prompter.ShowMessage(ChangedOnDiskQuestion(m_pathName.ShownFileName()),
                                             PromptButtons::YesNo,
                                             PromptIcon::Question) != PromptAnswer::Yes) {
                PlaceCaret();
                return;
            }
        }
    }
    // A file of another format is written in it only when the user agrees to what it leaves out.
    if (m_pCrossword && !m_pathName.IsEmpty() && &Format() != &NmgFormat()) {
        const WritePlan plan = Format().Plan(*m_pCrossword, m_info, Meaning());
        const QString name = m_pathName.ShownFileName();
        const std::vector<FormatLoss> nmgDrops =
            NmgFormat().Plan(*m_pCrossword, m_info, Meaning()).dropped;
        if (!Format().CanWrite() || plan.Refused()) {
            HideCaret();
            if (m_app.m_prompter.ShowMessage(
                    CannotKeepFormatQuestion(name, plan.refusal, nmgDrops,
                                             LostPartNames(m_info, NmgFormat())),
                    PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes)
                DoSaveIn(CFilePath(), NmgFormat(), true);
            else
                PlaceCaret();
            return;
        }
        if (m_acceptedDrops != plan.dropped) {
            HideCaret();
            const PromptAnswer answer = m_app.m_prompter.ShowMessage(
                KeepFormatQuestion(name, Format(), plan.dropped, nmgDrops,
                                   LostPartNames(m_info, Format()),
                                   LostPartNames(m_info, NmgFormat())),
                PromptButtons::YesNoCancel, PromptIcon::Question);
            if (answer == PromptAnswer::Cancel) {
                PlaceCaret();
                return;
            }
            if (answer == PromptAnswer::No) {
                DoSaveIn(CFilePath(), NmgFormat(), true);
                return;
            }
            m_acceptedDrops = plan.dropped;
        }
    }
    DoSave(m_pathName);
}

void CCelvoDoc::OnFileSaveAs() {
    DoSave(CFilePath());
}

bool CCelvoDoc::DoSave(const CFilePath& path, bool bReplace) {
    return DoSaveIn(path, Format(), bReplace);
}

QString CCelvoDoc::SuggestedSaveName(const IPuzzleFormat& format) const {
    if (!m_pathName.IsEmpty() && &format == &Format())
        return m_pathName.Shown();
    QString base = m_pathName.IsEmpty() ? m_strName : m_pathName.Shown();
    // An extension of a puzzle format gives way to the new format's.
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && base.indexOf(QLatin1Char('/'), dot) < 0 &&
        FindFormatByKey(base.mid(dot + 1).toStdString()))
        base.truncate(dot);
    const std::string_view extension = format.Extensions().front();
    return base + QLatin1Char('.') +
           QString::fromUtf8(extension.data(), qsizetype(extension.size()));
}

bool CCelvoDoc::DoSaveIn(const CFilePath& path, const IPuzzleFormat& format, bool bReplace) {
    // Ctrl+S works before the menu offers Save; there is nothing to save then.
    if (!m_app.m_bCrosswordReady)
        return false;
    CFilePath target = path;
    const IPuzzleFormat* chosen = &format;
    bool saved = false;
    if (target.IsEmpty()) {
        // A format Celvo only reads offers the .nmg file in its place.
        const IPuzzleFormat& offered = format.CanWrite() ? format : NmgFormat();
        QString filter = FormatFilter(offered);
        target = PathFromDialog(m_app.m_prompter.GetSaveFileNameAndFilter(
            UiText(SAVE_DIALOG_TITLE), SaveFileFilter(), SuggestedSaveName(offered), filter));
        // The name's extension names the format; without one the chosen filter does, and its
        // extension is added; any other name takes the filter's format as it is.
        const IPuzzleFormat* byFilter = FormatOfFilter(filter);
        if (!target.IsEmpty() && target.Suffix().isEmpty()) {
            chosen = byFilter ? byFilter : &NmgFormat();
            const std::string_view extension = chosen->Extensions().front();
            target = target.WithAppended(QByteArray(".") +
                                         QByteArray(extension.data(), qsizetype(extension.size())));
        } else if (!target.IsEmpty()) {
            const IPuzzleFormat* byName = FindFormatForPath(target.LocalPath());
            chosen = byName ? byName : byFilter ? byFilter : &NmgFormat();
        }
    }
    // A format chosen in the dialog that leaves out the picture, the solving state or parts of
    // the file is written only when the user agrees.
    if (!target.IsEmpty() && path.IsEmpty() && m_pCrossword && chosen != &NmgFormat() &&
        chosen->CanWrite()) {
        const WritePlan plan = chosen->Plan(*m_pCrossword, m_info, Meaning());
        std::vector<FormatLoss> serious;
        for (FormatLoss loss : plan.dropped)
            if (loss == FormatLoss::Picture || loss == FormatLoss::SolvingCells ||
                loss == FormatLoss::FileParts)
                serious.push_back(loss);
        if (!plan.Refused() && !serious.empty()) {
            HideCaret();
            if (m_app.m_prompter.ShowMessage(
                    SaveAsLosesQuestion(target.ShownFileName(), *chosen, plan.dropped,
                                        LostPartNames(m_info, *chosen)),
                    PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
                target = CFilePath();
        }
    }
    if (!target.IsEmpty()) {
        if (!bReplace) {
            // A copy: the document stays tied to its own file, under its own name, and keeps its
            // modified flag, so the title never names a file that Save would not write.
            saved = m_pCrossword && WriteTo(target, *chosen);
        } else if (OnSaveDocument(target, chosen)) {
            SetPathName(target);
            m_diskStamp = StampOf(target.LocalPath());
            saved = true;
        }
    }
    PlaceCaret();
    UpdateTitle();
    return saved;
}

bool CCelvoDoc::OnSaveDocument(const CFilePath& path, const IPuzzleFormat* format) {
    if (!m_pCrossword)
        return false;
    const IPuzzleFormat& target = format ? *format : Format();
    HideCaret();
    EndStep(Celvo::tr("изменение"));
    // The name changes only with a file that was really written.
    if (!WriteTo(path, target))
        return false;
    // The file now holds what was written: parts of the old file it left out are gone.
    m_info.kept.unkept.clear();
    if (m_info.kept.format != target.Key())
        m_info.kept = {};
    m_history.MarkSaved();
    emit historyChanged();
    if (&target != &Format())
        m_acceptedDrops.reset();
    m_pFormat = &target == &NmgFormat() ? nullptr : &target;
    m_strName = FileTitle(path);
    SetModifiedFlag(false);
    UpdateTitle();
    return true;
}

bool CCelvoDoc::WriteTo(const CFilePath& path, const IPuzzleFormat& format) {
    const PuzzleSaveOutcome outcome =
        SavePuzzleFile(path.LocalPath(), format, *m_pCrossword, m_info, Meaning());
    if (!outcome.ok) {
        m_app.m_prompter.ShowMessage(FileOutcomeMessage(outcome.refusal, outcome.notice),
                                     PromptButtons::Ok, PromptIcon::Exclamation);
        return false;
    }
    if (!outcome.dropped.empty())
        emit notice(WrittenWithoutNotice(path.ShownFileName(), outcome.dropped,
                                         LostPartNames(m_info, format)));
    return true;
}

void CCelvoDoc::RollBackInterruptedSaveOf(const CFilePath& path) {
    Notice rolledBack;
    if (celvo::RollBackInterruptedSave(path.LocalPath(), &rolledBack) == JournalOutcome::RolledBack)
        emit notice(NoticeMessage(rolledBack));
}

void CCelvoDoc::RollBackInterruptedSaves() {
    QString told;
    for (const Notice& rolledBack : celvo::RollBackInterruptedSaves())
        told += (told.isEmpty() ? QString() : QStringLiteral(" ")) + NoticeMessage(rolledBack);
    if (!told.isEmpty())
        emit notice(told);
}

void CCelvoDoc::OnNewDocument() {
    m_pathName = CFilePath();
    SetModifiedFlag(false);
    UpdateTitle();
}

void CCelvoDoc::DetachFile() {
    m_pathName = CFilePath();
    SetModifiedFlag(false);
}

bool CCelvoDoc::OnOpenDocument(const CFilePath& path, std::size_t puzzleIndex) {
    HideCaret();
    Notice rolledBack;
    celvo::RollBackInterruptedSave(path.LocalPath(), &rolledBack);
    // Taken before the read: a change made while it reads is one the user has not seen.
    const FileStamp stamp = StampOf(path.LocalPath());
    Puzzle puzzle;
    const PuzzleLoadOutcome outcome =
        LoadPuzzleFile(path.LocalPath(), nullptr, puzzle, puzzleIndex);
    QString said = rolledBack.kind == NoticeKind::None ? QString() : NoticeMessage(rolledBack);
    if (outcome.status != LoadStatus::Ok) {
        if (!said.isEmpty())
            emit notice(said);
        // "Неверный формат файла" for a .nmg that is no crossword, where and what for a file of
        // another format, the file error otherwise.
        m_app.m_prompter.ShowMessage(FileOutcomeMessage(outcome.fault, outcome.notice),
                                     PromptButtons::Ok, PromptIcon::Exclamation);
        return false;
    }
    // A goal picture is the editor's; any other grid is a solving state.
    const bool picture = puzzle.cellsArePicture;
    const IPuzzleFormat* format = outcome.format == &NmgFormat() ? nullptr : outcome.format;
    InstallCrossword(std::move(puzzle.crossword), picture, path, Install::Fresh,
                     {format, std::move(puzzle.info)});
    m_diskStamp = stamp;
    if (!outcome.notes.empty())
        said +=
            (said.isEmpty() ? QString() : QStringLiteral(" ")) +
            QString::fromStdString(JoinedNotes(FormatNoteTexts(outcome.notes, WindowLanguage())));
    if (!said.isEmpty())
        emit notice(said);

    if (!picture)
        EditUnlessSolvable();
    // Opening into the editor is part of opening, not a step to take back.
    ResetHistory();
    return true;
}

// In this order: the crossword, its file and name, the mode and the modified flag; then the
// signal, on which the view takes a new stroke buffer, scroll size, picture and caret slot and
// the frame its menu bar, Edit menu and colour buttons; then the title, the window fitted to the
// new size (menu and toolbar are in place by then) and the caret.
void CCelvoDoc::InstallCrossword(std::unique_ptr<CCrossword> crossword, bool editMode,
                                 const CFilePath& path, Install how, DocFileDetails details) {
    m_pCrossword = std::move(crossword);
    if (how == Install::Reshaped) {
        FitWindow(false);
        emit crosswordResized();
        MarkModified(true);
        PlaceCaret();
        return;
    }
    if (path.IsEmpty()) {
        m_pathName = CFilePath();
        m_strName = UiText(UNTITLED_NAME);
        m_diskStamp = {};
    } else {
        SetPathName(path);
        m_strName = FileTitle(path);
    }
    m_pFormat = details.format;
    m_info = std::move(details.info);
    m_acceptedDrops.reset();
    m_bEditMode = editMode;
    SetModifiedFlag(false);
    m_app.m_bCrosswordReady = true;
    ResetHistory();
    emit crosswordReplaced();
    UpdateTitle();
    FitWindow(true);
    PlaceCaret();
}

void CCelvoDoc::SetModifiedFlag(bool modified) {
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    emit modifiedChanged(modified);
}

void CCelvoDoc::UpdateTitle() {
    QString title = m_strName;
    if (IsModified())
        title += QString::fromUtf8(MODIFIED_TITLE_SUFFIX);
    if (m_bEditMode)
        title += UiText(EDITOR_TITLE_SUFFIX);
    m_strTitle = title;
    emit titleChanged(title);
}

void CCelvoDoc::MarkModified(bool bChanged) {
    if (bChanged && !IsModified()) {
        SetModifiedFlag(true);
        UpdateTitle();
    }
}

void CCelvoDoc::FitWindow(bool bCenter) {
    if (!m_app.m_options.fitWindowOnOpen || !m_frame || !m_pCrossword)
        return;
    m_frame->MoveWindow(FitWindowRect(*m_pCrossword, m_frame->MeasureWindow(), bCenter));
}

void CCelvoDoc::PlaceCaret() {
    if (m_frame)
        m_frame->PlaceCaret();
}

void CCelvoDoc::HideCaret() {
    if (m_frame)
        m_frame->HideCaret();
}

QRect CCelvoDoc::WholeGrid() const {
    return m_pCrossword ? QRect(0, 0, m_pCrossword->m_nCols, m_pCrossword->m_nRows) : QRect();
}

void CCelvoDoc::WriteCells(const QRect& cells, std::uint8_t value) {
    const QRect rect = cells.intersected(WholeGrid());
    if (rect.isEmpty())
        return;
    for (int r = rect.top(); r <= rect.bottom(); ++r)
        std::fill(m_pCrossword->m_cells[r] + rect.left(),
                  m_pCrossword->m_cells[r] + rect.right() + 1, value);
    emit cellsChanged(rect);
}

void CCelvoDoc::WriteCells(std::span<const GridCell> cells, std::uint8_t value) {
    if (!m_pCrossword || cells.empty())
        return;
    QRect bounds;
    for (const GridCell cell : cells) {
        if (cell.column >= m_pCrossword->m_nCols || cell.row >= m_pCrossword->m_nRows)
            continue;
        m_pCrossword->m_cells[cell.row][cell.column] = value;
        bounds |= QRect(cell.column, cell.row, 1, 1);
    }
    if (!bounds.isEmpty())
        emit cellsChanged(bounds);
}

void CCelvoDoc::WriteClue(bool isTop, int line, int slot, ClueEntry entry) {
    if (!m_pCrossword)
        return;
    CCrossword& crossword = *m_pCrossword;
    const bool inRange = isTop ? line < crossword.m_nCols && slot < crossword.m_nTopDepth
                               : line < crossword.m_nRows && slot < crossword.m_nLeftDepth;
    if (line < 0 || slot < 0 || !inRange)
        return;
    (isTop ? crossword.m_colClues[line][slot] : crossword.m_rowClues[line][slot]) = entry;
    emit cluesChanged(ClueChange::Entries);
}

void CCelvoDoc::ClearBlankFlag() {
    if (m_pCrossword)
        m_pCrossword->m_bBlank = 0;
}

void CCelvoDoc::ShowSolutionCells(const CCrossword& solution) {
    if (!m_pCrossword || m_pCrossword->m_cells.Data().size() != solution.m_cells.Data().size())
        return;
    m_pCrossword->m_cells = solution.m_cells;
    emit cellsChanged(WholeGrid());
}

void CCelvoDoc::OnStartEditing() {
    m_bEditMode = true;
    emit modeChanged(true);
    UpdateTitle();
    if (m_pCrossword) {
        m_pCrossword->ResetMarks(true, true);
        emit cluesChanged(ClueChange::Entries);
        emit cellsChanged(WholeGrid());
    }
    PlaceCaret();
}

void CCelvoDoc::EditUnlessSolvable() {
    MessageBoxSink sink(m_app.m_prompter);
    if (m_pCrossword && (m_pCrossword->m_nLeftDepth == 0 || !CheckClues(*m_pCrossword, sink)))
        OnStartEditing();
}

void CCelvoDoc::OnFinishEditing() {
    HideCaret();
    if (!m_pCrossword)
        return;
    if (m_pCrossword->m_nLeftDepth == 0) {
        const PromptAnswer answer = m_app.m_prompter.ShowMessage(
            MissingNumbersQuestion(), PromptButtons::YesNo, PromptIcon::Question);
        if (answer != PromptAnswer::Yes) {
            PlaceCaret();
            return;
        }
        OnCalcNumbers();
    }
    MessageBoxSink sink(m_app.m_prompter);
    if (!CheckClues(*m_pCrossword, sink)) {
        PlaceCaret();
        return;
    }
    m_bEditMode = false;
    emit modeChanged(false);
    UpdateTitle();
    PlaceCaret();
}

void CCelvoDoc::OnCalcNumbers() {
    if (m_pCrossword) {
        m_pCrossword->CalcClues();
        FitWindow(false);
        // The depths change with the clues, and with them the scrollable size; the caret goes
        // to the first slot of the new column clues.
        emit cluesChanged(ClueChange::Recalculated);
    }
    MarkModified(true);
    PlaceCaret();
}

bool CCelvoDoc::Resize(int cols, int rows, int leftDepth, int topDepth) {
    if (!m_pCrossword)
        return false;
    const CCrossword& old = *m_pCrossword;
    if (cols == old.m_nCols && rows == old.m_nRows && leftDepth == old.m_nLeftDepth &&
        topDepth == old.m_nTopDepth)
        return false;
    InstallCrossword(ResizeCrossword(old, cols, rows, leftDepth, topDepth), m_bEditMode, m_pathName,
                     Install::Reshaped);
    return true;
}

void CCelvoDoc::OnClearCrossword() {
    if (!m_pCrossword)
        return;
    HideCaret();
    const PromptAnswer answer =
        m_app.m_prompter.ShowMessage(ClearQuestion(), PromptButtons::YesNo, PromptIcon::Question);
    if (answer == PromptAnswer::Yes) {
        m_pCrossword->ResetMarks(true, false);
        emit cluesChanged(ClueChange::Entries);
        WriteCells(WholeGrid(), CELL_EMPTY);
        MarkModified(true);
    }
    PlaceCaret();
}

void CCelvoDoc::Recolour(std::uint8_t count, const std::array<COLORREF, MAX_COLORS>& colors) {
    if (!m_pCrossword)
        return;
    ApplyPalette(*m_pCrossword, count, colors);
    emit paletteChanged();
}

void CCelvoDoc::ChangeCells(const std::function<void(CCrossword&)>& change, const QRect& cells) {
    if (!m_pCrossword)
        return;
    change(*m_pCrossword);
    emit cellsChanged(cells.isEmpty() ? WholeGrid() : cells);
}

void CCelvoDoc::MarkCells(const CellMarks& marks) {
    emit cellsMarked(marks);
}

void CCelvoDoc::ChangeClueMarks(const std::function<bool(CCrossword&)>& change) {
    if (m_pCrossword && change(*m_pCrossword))
        emit cluesChanged(ClueChange::Entries);
}

void CCelvoDoc::CancelSearch() {
    // A copy: the command that runs the work clears it as the work ends.
    if (const std::function<void()> cancel = m_cancelRunning)
        cancel();
}

} // namespace celvo

#pragma once

#include "doc/cell_marks.h"
#include "doc/doc_frame.h"
#include "formats/puzzle_format.h"
#include "model/crossword.h"
#include "model/file_stamp.h"
#include "model/undo_history.h"
#include "platform/app_state.h"
#include "platform/file_path.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace celvo {

struct DocTestAccess;

// What became of the clues in a cluesChanged signal.
enum class ClueChange {
    Entries,     // some entries got a new number, colour or mark
    Recalculated // all of them and the clue depths, from the picture
};

// What a fresh crossword's file was besides the crossword: its format (null: .nmg) and details.
struct DocFileDetails {
    const IPuzzleFormat* format = nullptr;
    PuzzleInfo info;
};

// The one document: owns the crossword, knows the mode (editor or solving), its file, name and
// modified flag and its undo history, opens and saves it. The commands that ask the user first
// (src/commands) change it through its methods.
//
// Every change of the document goes through its methods, and each method says what changed by
// a signal: the view repaints and keeps its caret from them, the frame its menus, toolbar and
// title. The signals are emitted after the change, synchronously, in the order of the change.
// The window is reached otherwise only through IDocFrame (fitting, the caret around messages),
// which is null until the main window exists.
class CCelvoDoc : public QObject {
    Q_OBJECT
public:
    explicit CCelvoDoc(AppState& app);
    ~CCelvoDoc() override;
    CCelvoDoc(const CCelvoDoc&) = delete;
    CCelvoDoc& operator=(const CCelvoDoc&) = delete;

    void SetFrame(IDocFrame* frame) { m_frame = frame; }

    // --- what the document holds ---
    // Null before the first crossword.
    const CCrossword* Crossword() const { return m_pCrossword.get(); }
    bool IsEditMode() const { return m_bEditMode; }
    // The crossword's name: its file's name, or "Безымянный".
    const QString& Name() const { return m_strName; }
    // Title, author and copyright the file gave, kept for saving and printing; empty for a
    // crossword that came from no such file.
    const PuzzleInfo& Info() const { return m_info; }
    // The format of the document's file: .nmg for a new crossword; Save writes in it.
    const IPuzzleFormat& Format() const;

    // --- file, modified flag and title ---
    bool IsModified() const { return m_bModified; }
    // Emits modifiedChanged when the flag changes; the title follows at the next UpdateTitle.
    void SetModifiedFlag(bool modified);
    // The file the document was read from or last saved to; empty for a new crossword.
    const CFilePath& PathName() const { return m_pathName; }
    // Sets the file and puts it first in the recent-file list.
    void SetPathName(const CFilePath& path);
    // What UpdateTitle built last.
    const QString& Title() const { return m_strTitle; }

    // The save prompt before unsaved work would be lost. True when the caller may go on (saved,
    // or the user chose not to save); false for Cancel or a failed save.
    bool SaveModified();
    // Save: asks first when another program has changed the file since it was opened or saved.
    void OnFileSave();
    void OnFileSaveAs();

    // --- life cycle ---
    // New: forgets the file and the modified flag; the crossword, its name and mode stay until
    // a new one is installed.
    void OnNewDocument();
    // Forgets the file and the modified flag before a picture replaces the crossword; the
    // title follows at the next UpdateTitle.
    void DetachFile();
    // False, with the current crossword kept as it was, when the file is refused. `puzzleIndex`
    // (from 0) picks one puzzle of a file that holds several. A save of the file that was killed
    // part-way is undone first, and said on the status bar.
    bool OnOpenDocument(const CFilePath& path, std::size_t puzzleIndex = 0);
    // At start-up: the saves in place that were killed part-way are undone, each said on the
    // status bar.
    void RollBackInterruptedSaves();
    // Writes in `format`, the document's own when null; the document then has that format.
    bool OnSaveDocument(const CFilePath& path, const IPuzzleFormat* format = nullptr);
    // Saves to `path` in the document's format, or asks for a file (and, by the dialog's filter
    // or the name's extension, its format) when it is empty. False before the first crossword.
    // Without bReplace it writes a copy: the document's file, name and modified flag stay.
    bool DoSave(const CFilePath& path, bool bReplace = true);

    // --- operations every command uses ---
    void UpdateTitle();
    void MarkModified(bool bChanged);
    void FitWindow(bool bCenter);
    void HideCaret();
    // Before a picture is imported from `path`: undoes a save of it that was killed part-way,
    // said on the status bar.
    void RollBackInterruptedSaveOf(const CFilePath& path);
    void PlaceCaret();

    enum class Install {
        Fresh,   // a crossword of its own: unmodified, untitled or named after `path`
        Reshaped // the same crossword resized: same file and name, now modified
    };
    // The one way a crossword gets into the document; see the definition for its order.
    void InstallCrossword(std::unique_ptr<CCrossword> crossword, bool editMode,
                          const CFilePath& path, Install how = Install::Fresh,
                          DocFileDetails details = {});
    // The crossword in the new size and clue depths, its cells and clues kept where they fit;
    // false (nothing changes) when the size is the same.
    bool Resize(int cols, int rows, int leftDepth, int topDepth);
    // The crossword in the first `count` colours of `colors` (see ApplyPalette).
    void Recolour(std::uint8_t count, const std::array<COLORREF, MAX_COLORS>& colors);
    // The history starts over from the crossword as it is now, which is the saved state.
    void ResetHistory();

    // --- edits of the view: each writes the crossword and emits; none marks it modified ---
    // Every cell of the inclusive cell rectangle `cells` (x columns, y rows) gets `value`.
    void WriteCells(const QRect& cells, std::uint8_t value);
    void WriteCells(std::span<const GridCell> cells, std::uint8_t value);
    // The clue entry `slot` of column `line` (isTop) or of row `line`.
    void WriteClue(bool isTop, int line, int slot, ClueEntry entry);
    // The picture is no longer blank once the user has drawn on it.
    void ClearBlankFlag();
    // The all-solutions search shows one of its solutions: its cells become the grid's.
    void ShowSolutionCells(const CCrossword& solution);
    // A solver writes cells of the crossword in `change` (never its size, palette or clues);
    // then `cells` (the whole grid when empty) is repainted.
    void ChangeCells(const std::function<void(CCrossword&)>& change, const QRect& cells = {});
    // Cells for the view to outline (see cellsMarked).
    void MarkCells(const CellMarks& marks);
    // Crosses out or restores clue numbers (never changes one) in `change`, which says whether
    // a mark changed; the clues are then repainted. Like the view's edits, it takes no step.
    void ChangeClueMarks(const std::function<bool(CCrossword&)>& change);

    // --- commands that ask no more than a question ---
    void OnStartEditing();
    // A crossword without clues, or with clues that fail the check (said in message boxes),
    // goes to the editor, as after Open.
    void EditUnlessSolvable();
    void OnFinishEditing();
    void OnCalcNumbers();
    void OnClearCrossword();
    // --- undo and redo ---
    // Closes the step in progress: whatever changed since the last step becomes one step named
    // `name` ("рисование", "очистить кроссворд"). Called when a command, a stroke or a typed key
    // is done; nothing happens when nothing changed, or while a search runs (its solutions and
    // the command that started it are one step).
    void EndStep(const QString& name);
    bool CanUndo() const { return m_history.CanUndo() && !IsSearching(); }
    bool CanRedo() const { return m_history.CanRedo() && !IsSearching(); }
    QString UndoName() const;
    QString RedoName() const;
    // The newest step taken back, or the last one taken back done again. The modified flag
    // follows: back at the saved state the document is unmodified.
    void OnUndo();
    void OnRedo();
    const CUndoHistory& History() const { return m_history; }

    // --- a search or a check running on a worker thread ---
    // Its command sets how to stop it while it runs and clears it when it ends; meanwhile the
    // history takes no step. A window that closes or an application that quits stops it first.
    void SetRunningWork(std::function<void()> cancel) { m_cancelRunning = std::move(cancel); }
    bool IsSearching() const { return bool(m_cancelRunning); }
    void CancelSearch();

signals:
    // A different crossword (New, Open, Import, later other formats): size, palette, clues,
    // cells and mode are all new; modeChanged does not follow.
    void crosswordReplaced();
    // The same crossword in a new size or new clue depths, with its palette (Change size).
    void crosswordResized();
    // Cells changed within the inclusive cell rectangle (x columns, y rows).
    void cellsChanged(const QRect& cells);
    void cluesChanged(ClueChange change);
    // New colours for the same cells; colour 1 becomes the drawing colour.
    void paletteChanged();
    void modeChanged(bool editMode);
    void modifiedChanged(bool modified);
    void titleChanged(const QString& title);
    // A step was added, taken back or done again, or the history started over.
    void historyChanged();
    // A word for the status bar: what opening or saving a file left out.
    void notice(const QString& text);
    // Cells for the view to outline until the next edit or Esc (a hint's, the differences of
    // two solutions), and maybe cells to show meanwhile instead of the grid's.
    void cellsMarked(const CellMarks& marks);

private:
    friend struct DocTestAccess;
    QRect WholeGrid() const;
    void StepHistory(bool back);
    // Writes the crossword to `path` in `format`; a failure is shown and gives false, what the
    // file was written without goes to the status bar.
    bool WriteTo(const CFilePath& path, const IPuzzleFormat& format);
    bool DoSaveIn(const CFilePath& path, const IPuzzleFormat& format, bool bReplace);
    // The name the save dialog suggests for a file in `format`.
    QString SuggestedSaveName(const IPuzzleFormat& format) const;
    // The editor's cells are its picture, the solver's its progress.
    CellMeaning Meaning() const;

    AppState& m_app;
    IDocFrame* m_frame = nullptr;
    std::function<void()> m_cancelRunning; // stops the search or check running now, if any
    std::unique_ptr<CCrossword> m_pCrossword;
    QString m_strName;
    bool m_bEditMode = false;
    bool m_bModified = false;
    CFilePath m_pathName;
    QString m_strTitle;
    CUndoHistory m_history;
    // The crossword and mode as the last step left them; a step is the difference from here.
    std::unique_ptr<CCrossword> m_pStepBase;
    bool m_bStepBaseEditMode = false;
    const IPuzzleFormat* m_pFormat = nullptr; // null: .nmg
    PuzzleInfo m_info;
    // What the user agreed a Save in the file's own format may leave out; asked again when
    // it grows or differs.
    std::optional<std::vector<FormatLoss>> m_acceptedDrops;
    // The file as it was read or last saved here, to notice another program's change.
    FileStamp m_diskStamp;
};

// A dialog's filter for .nmg files only: crossword files, then all files. File > Open and Save
// As offer every format (puzzle_file_texts.h).
QString CrosswordFileFilter();

} // namespace celvo

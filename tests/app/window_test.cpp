#include "app/celvo_app.h"
#include "app/commands.h"
#include "crossword_builders.h"
#include "dialog_answers.h"
#include "dialogs/crossword_params_dlg.h"
#include "dialogs/palette_dlg.h"
#include "doc/celvo_doc.h"
#include "doc/resize_crossword.h"
#include "doc_test_access.h"
#include "memory_settings_store.h"
#include "menu_entries.h"
#include "messages/notice_texts.h"
#include "messages/window_messages.h"
#include "model/crossword_file.h"
#include "model/crossword_layout.h"
#include "model/crossword_painter.h"
#include "platform/qt_colors.h"
#include "qt_paths.h"
#include "res/command_table.h"
#include "scripted_prompter.h"
#include "temp_dir.h"
#include "view/celvo_view.h"
#include "view/main_frame.h"
#include "view/qimage_pixel_sink.h"
#include "widgets/number_field.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <csignal>
#include <sys/resource.h>

using namespace celvo;

namespace {

using Entries = std::vector<MenuEntry>;

const Entries EDITOR_LAYOUT = {MenuItem(CommandId::EditFinishEditing),
                               MenuItem(CommandId::EditCalcNumbers), MenuItem(CommandId::EditClear),
                               MenuItem(CommandId::EditChangeSize),
                               MenuItem(CommandId::EditPalette)};
const Entries SOLVING_LAYOUT = {MenuItem(CommandId::EditStartEditing),
                                MenuItem(CommandId::EditClear),
                                MenuItem(CommandId::EditChangeSize),
                                MenuItem(CommandId::EditPalette),
                                SEPARATOR,
                                MenuItem(CommandId::EditSolve),
                                MenuItem(CommandId::EditFindAll)};
// Both layouts of Edit open with Undo and Redo, as desktop editors have them.
const Entries UNDO_FIRST = {MenuItem(CommandId::EditUndo), MenuItem(CommandId::EditRedo),
                            SEPARATOR};
const QString WRONG_FORMAT = QStringLiteral("Неверный формат файла");

// The menu's items that `original` lists, in the menu's order, with the separators between
// them: commands added anywhere else are left out, so a comparison shows whether the original
// items kept their order and grouping among themselves.
Entries OriginalItems(const Entries& items, const Entries& original) {
    Entries kept;
    bool separatorPending = false;
    for (const MenuEntry& item : items) {
        if (item == SEPARATOR) {
            separatorPending = !kept.empty();
            continue;
        }
        if (std::find(original.begin(), original.end(), item) == original.end())
            continue;
        if (separatorPending)
            kept.push_back(SEPARATOR);
        separatorPending = false;
        kept.push_back(item);
    }
    return kept;
}

Entries Leading(const Entries& items, std::size_t count) {
    return Entries(items.begin(), items.begin() + std::ptrdiff_t(std::min(count, items.size())));
}

// The texts of the first `count` recent-file items: the files' names as the menu shows them.
QStringList RecentTexts(const CMainFrame& frame, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << frame.Action(RecentFileCommand(i))->text();
    return texts;
}

// The parameters dialog and the palette dialog of New.
void AnswerNew(ScriptedPrompter& prompter, int cols, int rows, int left, int top, int colors = 2) {
    AnswerParams(prompter, cols, rows, left, top);
    prompter.AnswerDialog([=](QDialog& dialog) {
        auto& palette = dynamic_cast<CPaletteDlg&>(dialog);
        palette.CountEdit()->setValue(colors);
        palette.OkButton()->click();
        return dialog.result();
    });
}

void AnswerCancel(ScriptedPrompter& prompter) {
    prompter.AnswerDialog([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
}

// A running window over scripted collaborators, shown offscreen.
struct Window {
    explicit Window(bool fit = true) {
        if (!fit)
            settings.values[QStringLiteral("Options")] = QByteArray("\1\0\1\0", 4);
        app.emplace(prompter, settings);
        app->InitInstance({});
        Frame().show();
        Frame().move(40, 30);
        // Accelerators reach only the active window.
        Frame().activateWindow();
        if (!QTest::qWaitForWindowActive(&Frame()))
            qWarning("the main window did not become active");
    }
    CMainFrame& Frame() const { return app->MainFrame(); }
    CCelvoDoc& Doc() const { return app->Document(); }
    QString Title() const { return Frame().windowTitle(); }
    void Trigger(CommandId id) const { Frame().Action(id)->trigger(); }
    void New(int cols, int rows, int left, int top, int colors = 2) {
        AnswerNew(prompter, cols, rows, left, top, colors);
        Trigger(CommandId::FileNew);
    }
    bool Open(const std::string& path) { return app->OpenDocumentFile(Path(path)) != nullptr; }

    MemorySettingsStore settings;
    ScriptedPrompter prompter;
    std::optional<CCelvoApp> app;
};

std::string WriteFile(const TempDir& dir, const std::string& name, CCrossword& crossword) {
    const std::string path = dir.File(name);
    Notice error;
    if (!WriteCrosswordFile(crossword, path, &error))
        qFatal("cannot write %s: %s", path.c_str(), NoticeText(error).c_str());
    return path;
}

// A solvable crossword with its clues.
std::string WriteValid(const TempDir& dir, const std::string& name = "valid.nmg") {
    auto crossword = FromPicture({"11.2", ".12.", "2..1"}, 3, true);
    return WriteFile(dir, name, *crossword);
}

// Drops `path` on the window as the desktop would.
void DropFile(CMainFrame& frame, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &drop);
}

// Every file written from here on fails after `bytes`, as on a full disk, until it goes out of
// scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit small = m_old;
        small.rlim_cur = bytes;
        // The write then fails with EFBIG instead of the signal ending the process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

// The ways a user can leave the crossword being worked on.
enum class Leave { New, Open, RecentFile, DroppedFile, Exit, CloseWindow };

} // namespace

Q_DECLARE_METATYPE(Leave)

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void StartsWithTheTrimmedMenuAndNoToolbar() {
        Window w;
        QCOMPARE(w.Title(), QStringLiteral("Безымянный - Celvo"));
        QCOMPARE(BarMenus(w.Frame()),
                 (std::vector<MenuId>{MenuId::File, MenuId::View, MenuId::Help}));
        QCOMPARE(
            MenuEntries(w.Frame(), MenuId::File, true),
            (Entries{MenuItem(CommandId::FileNew), MenuItem(CommandId::FileOpen),
                     GreyedItem(CommandId::FileSave), GreyedItem(CommandId::FileSaveAs), SEPARATOR,
                     MenuItem(CommandId::FileImport), MenuItem(CommandId::FileImportImage),
                     GreyedItem(CommandId::FileExport), SEPARATOR, GreyedItem(CommandId::FilePrint),
                     GreyedItem(CommandId::FileExportPdf), SEPARATOR,
                     GreyedItem(RecentFileCommand(0)), SEPARATOR, MenuItem(CommandId::AppExit)}));
        // Each menu and item shows its row's text (the table's own test has the words).
        const std::vector<MenuId> menus = BarMenus(w.Frame());
        for (std::size_t i = 0; i < menus.size(); ++i) {
            const std::string_view title = MenuTitle(menus[i]);
            QCOMPARE(w.Frame().menuBar()->actions()[qsizetype(i)]->text(),
                     QString::fromUtf8(title.data(), qsizetype(title.size())));
        }
        for (const Command& row : WindowCommands())
            QCOMPARE(w.Frame().Action(row.id)->text(),
                     QString::fromUtf8(row.text.data(), qsizetype(row.text.size())));
        const Entries bareView{MenuItem(CommandId::ViewSettings),
                               MenuItem(CommandId::ViewStatusBar)};
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::View), bareView), bareView);
        QCOMPARE(MenuEntries(w.Frame(), MenuId::Help),
                 (Entries{MenuItem(CommandId::Help), MenuItem(CommandId::AppAbout)}));
        QVERIFY(w.Frame().ColorToolBar()->isHidden());
        QCOMPARE(w.Frame().Action(CommandId::FileSave)->statusTip(),
                 QStringLiteral("Сохранить текущий документ"));
        QCOMPARE(w.Frame().Action(CommandId::FileExport)->statusTip(),
                 QStringLiteral("Создать BMP-файл по кроссворду"));

        // Ctrl+S and Ctrl+Del before any crossword: nothing written, nothing asked.
        QTest::keyClick(&w.Frame(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&w.Frame(), Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(!w.Doc().DoSave(CFilePath()));
        QVERIFY(w.prompter.messages.empty());
        QCOMPARE(w.prompter.unscripted, 0);
        QVERIFY(w.prompter.saveFilters.isEmpty());
        QCOMPARE(w.app->m_curColor, 1);
    }

    // A note of what a file lost can be longer than the bar: it takes the lock-key panes' room,
    // its tooltip holds it whole, and a click on it shows it in a message; the panes come back
    // with the next message.
    void ALongStatusNoteIsShownWhole() {
        Window w;
        QStatusBar& bar = *w.Frame().statusBar();
        QList<QLabel*> panes;
        for (QLabel* label : bar.findChildren<QLabel*>())
            if (!label->isEnabled())
                panes << label;
        QCOMPARE(panes.size(), 3);
        const QString note = QStringLiteral("Не взято из файла: ") +
                             QStringList(12, QStringLiteral("описание, примечание")).join(u',');
        emit w.Doc().notice(note);
        QCOMPARE(bar.currentMessage(), note);
        QCOMPARE(bar.toolTip(), note);
        for (const QLabel* pane : panes)
            QVERIFY(pane->isHidden());
        w.prompter.AnswerMessage(PromptAnswer::Ok);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(20, bar.height() / 2));
        QCOMPARE(w.prompter.messageTexts(), QStringList{note});

        // A short note fits: a click there asks nothing.
        emit w.Doc().notice(QStringLiteral("Коротко."));
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(20, bar.height() / 2));
        QCOMPARE(w.prompter.messageTexts().size(), 1);

        bar.showMessage(QStringLiteral("Подсказка меню"));
        QVERIFY(bar.toolTip().isEmpty());
        for (const QLabel* pane : panes)
            QVERIFY(!pane->isHidden());
    }

    void NewInstallsTheFullMenuInTheEditorLayout() {
        Window w;
        std::vector<int> offered;
        w.prompter.AnswerDialog([&](QDialog& dialog) {
            auto& params = dynamic_cast<CCrosswordParamsDlg&>(dialog);
            offered = {params.m_nCols, params.m_nRows, params.m_nLeftDepth, params.m_nTopDepth};
            params.OkButton()->click();
            return dialog.result();
        });
        w.prompter.AnswerDialog([](QDialog& dialog) {
            dynamic_cast<CPaletteDlg&>(dialog).OkButton()->click();
            return dialog.result();
        });
        w.Trigger(CommandId::FileNew);
        QCOMPARE(w.prompter.dialogClasses, (QStringList{"CCrosswordParamsDlg", "CPaletteDlg"}));
        QCOMPARE(offered, (std::vector<int>{20, 20, 5, 5}));
        const CCrossword& crossword = EditableCrossword(w.Doc());
        QCOMPARE(crossword.m_nCols, 20);
        QCOMPARE(crossword.m_nColors, 2);

        QCOMPARE(w.Title(), QStringLiteral("Безымянный (Редактор) - Celvo"));
        QCOMPARE(BarMenus(w.Frame()),
                 (std::vector<MenuId>{MenuId::File, MenuId::Edit, MenuId::View, MenuId::Help}));
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), EDITOR_LAYOUT), EDITOR_LAYOUT);
        QCOMPARE(Leading(MenuEntries(w.Frame(), MenuId::Edit), UNDO_FIRST.size()), UNDO_FIRST);
        const Entries fullView{MenuItem(CommandId::ViewSettings), MenuItem(CommandId::ViewToolbar),
                               MenuItem(CommandId::ViewStatusBar)};
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::View), fullView), fullView);
        QCOMPARE(
            MenuEntries(w.Frame(), MenuId::File, true),
            (Entries{MenuItem(CommandId::FileNew), MenuItem(CommandId::FileOpen),
                     MenuItem(CommandId::FileSave), MenuItem(CommandId::FileSaveAs), SEPARATOR,
                     MenuItem(CommandId::FileImport), MenuItem(CommandId::FileImportImage),
                     MenuItem(CommandId::FileExport), SEPARATOR, MenuItem(CommandId::FilePrint),
                     MenuItem(CommandId::FileExportPdf), SEPARATOR,
                     GreyedItem(RecentFileCommand(0)), SEPARATOR, MenuItem(CommandId::AppExit)}));
        QVERIFY(!w.Frame().ColorToolBar()->isHidden());
        QCOMPARE(w.Frame().ColorButtonCount(), 2);
        QVERIFY(w.Frame().Action(ColorCommand(1))->isChecked());
        QVERIFY(!w.Frame().Action(ColorCommand(0))->isChecked());

        // The View menu's toggles hide and show the bars, and their checks follow.
        w.Trigger(CommandId::ViewStatusBar);
        w.Trigger(CommandId::ViewToolbar);
        QVERIFY(w.Frame().statusBar()->isHidden());
        QVERIFY(w.Frame().ColorToolBar()->isHidden());
        w.Frame().RefreshCommandStates();
        QVERIFY(!w.Frame().Action(CommandId::ViewStatusBar)->isChecked());
        QVERIFY(!w.Frame().Action(CommandId::ViewToolbar)->isChecked());
        w.Trigger(CommandId::ViewToolbar);
        QVERIFY(!w.Frame().ColorToolBar()->isHidden());
        w.Frame().RefreshCommandStates();
        QVERIFY(w.Frame().Action(CommandId::ViewToolbar)->isChecked());
        QCOMPARE(w.Frame().Action(CommandId::ViewToolbar)->statusTip(),
                 QStringLiteral("Показать или спрятать панель инструментов"));

        // The first change puts " *" between the name and the mode.
        w.Doc().MarkModified(true);
        QCOMPARE(w.Title(), QStringLiteral("Безымянный * (Редактор) - Celvo"));
    }

    void CancelledNewKeepsTheCrosswordAndItsMode() {
        TempDir dir;
        Window w;
        QVERIFY(w.Open(WriteValid(dir)));
        const CCrossword* before = w.Doc().Crossword();
        AnswerCancel(w.prompter);
        w.Trigger(CommandId::FileNew);
        QCOMPARE(w.Doc().Crossword(), before);
        QCOMPARE(w.Title(), QStringLiteral("valid.nmg - Celvo"));
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), SOLVING_LAYOUT),
                 SOLVING_LAYOUT);
        // The file is forgotten, so Save asks for a name.
        QVERIFY(w.Doc().PathName().IsEmpty());
    }

    void OpeningAValidFileEntersSolvingMode() {
        TempDir dir;
        Window w;
        const std::string path = WriteValid(dir);
        w.prompter.AnswerOpenFile(QString::fromStdString(path));
        w.Trigger(CommandId::FileOpen);
        QCOMPARE(w.prompter.openFilters,
                 QStringList{"Файлы кроссвордов (*.nmg);;Головоломки webpbn XML (*.xml *.pbn);;"
                             "Головоломки .non (*.non);;Головоломки Olšák .g (*.g);;"
                             "Головоломки .nin (*.nin);;"
                             "Все поддерживаемые (*.nmg *.xml *.pbn *.non *.g *.nin);;"
                             "Все файлы (*)"});
        QVERIFY(!w.Doc().IsEditMode());
        QCOMPARE(w.Title(), QStringLiteral("valid.nmg - Celvo"));
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), SOLVING_LAYOUT),
                 SOLVING_LAYOUT);
        QCOMPARE(Leading(MenuEntries(w.Frame(), MenuId::Edit), UNDO_FIRST.size()), UNDO_FIRST);
        QCOMPARE(w.Frame().ColorButtonCount(), 3);
        QCOMPARE(w.settings.RecentFiles(), Paths({path}));
        QCOMPARE(MenuEntries(w.Frame(), MenuId::File)[12], MenuItem(RecentFileCommand(0)));
        QCOMPARE(RecentTexts(w.Frame(), 1), QStringList{"&1 valid.nmg"});
        QVERIFY(w.prompter.messages.empty());

        // From editor mode, opening a valid file brings the solving layout back.
        w.Trigger(CommandId::EditStartEditing);
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), EDITOR_LAYOUT), EDITOR_LAYOUT);
        QVERIFY(w.Open(WriteValid(dir, "second.nmg")));
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), SOLVING_LAYOUT),
                 SOLVING_LAYOUT);
        QCOMPARE(w.Title(), QStringLiteral("second.nmg - Celvo"));
    }

    void OpeningAFileWithoutCluesEntersEditorMode() {
        TempDir dir;
        Window w;
        auto bare = MakeBlank(4, 3, 0, 0);
        QVERIFY(w.Open(WriteFile(dir, "bare.nmg", *bare)));
        QVERIFY(w.Doc().IsEditMode());
        QCOMPARE(w.Title(), QStringLiteral("bare.nmg (Редактор) - Celvo"));
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), EDITOR_LAYOUT), EDITOR_LAYOUT);
        QVERIFY(w.prompter.messages.empty());
    }

    void OpeningAFileWithFaultyCluesShowsTheFaultAndEntersEditorMode() {
        TempDir dir;
        Window w;
        auto faulty = MakeBlank(3, 3, 1, 1);
        SetRowClues(*faulty, 0, {{4, 1}}); // longer than the row
        SetColumnClues(*faulty, 0, {{1, 1}});
        QVERIFY(w.Open(WriteFile(dir, "faulty.nmg", *faulty)));
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(w.Doc().IsEditMode());
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), EDITOR_LAYOUT), EDITOR_LAYOUT);
    }

    void OpeningAnInvalidFileKeepsTheCurrentCrossword() {
        TempDir dir;
        Window w;
        w.New(5, 5, 1, 1);
        w.Doc().MarkModified(true);
        const CCrossword* before = w.Doc().Crossword();
        const QString title = w.Title();
        WriteBytes(dir.File("broken.nmg"), {'C', 'E', 'L', 'V', 'O', 2});
        w.prompter.AnswerMessage(PromptAnswer::No); // do not save the new crossword
        QVERIFY(!w.Open(dir.File("broken.nmg")));
        QCOMPARE(
            w.prompter.messageTexts(),
            (QStringList{"Кроссворд «Безымянный» изменён. Сохранить изменения?", WRONG_FORMAT}));
        QCOMPARE(w.Doc().Crossword(), before);
        QVERIFY(w.Doc().IsEditMode());
        QVERIFY(w.Doc().IsModified());
        QCOMPARE(w.Title(), title);
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), EDITOR_LAYOUT), EDITOR_LAYOUT);
        QVERIFY(w.settings.RecentFiles().isEmpty());
    }

    void AFileRefusedAtStartEndsTheProgram() {
        TempDir dir;
        WriteBytes(dir.File("broken.nmg"), {1, 2, 3});
        MemorySettingsStore settings;
        ScriptedPrompter prompter;
        CCelvoApp app(prompter, settings);
        QVERIFY(!app.InitInstance(Paths({dir.File("broken.nmg")})));
        QCOMPARE(prompter.messageTexts(), QStringList{WRONG_FORMAT});
    }

    void StartAndFinishEditingSwitchLayoutsAndTitles() {
        TempDir dir;
        Window w;
        QVERIFY(w.Open(WriteValid(dir)));
        CCrossword& crossword = EditableCrossword(w.Doc());
        crossword.m_cells[0][0] = CELL_CROSS;
        crossword.m_rowClues[0][crossword.m_nLeftDepth - 1].count |= CLUE_CROSSED;

        w.Trigger(CommandId::EditStartEditing);
        QCOMPARE(w.Title(), QStringLiteral("valid.nmg (Редактор) - Celvo"));
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), EDITOR_LAYOUT), EDITOR_LAYOUT);
        QCOMPARE(crossword.m_cells[0][0], CELL_EMPTY);
        QCOMPARE(crossword.m_rowClues[0][crossword.m_nLeftDepth - 1].count & CLUE_CROSSED, 0);

        w.Trigger(CommandId::EditFinishEditing);
        QCOMPARE(w.Title(), QStringLiteral("valid.nmg - Celvo"));
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), SOLVING_LAYOUT),
                 SOLVING_LAYOUT);
        QVERIFY(w.prompter.messages.empty());
        QVERIFY(!w.Doc().IsModified());
    }

    void FinishEditingWithoutNumbersAnsweredNoStaysInEditorMode() {
        Window w;
        w.New(4, 3, 0, 0);
        w.prompter.AnswerMessage(PromptAnswer::No);
        w.Trigger(CommandId::EditFinishEditing);
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"В кроссворде отсутствуют числа. Рассчитать их?"});
        QCOMPARE(w.prompter.messages[0].buttons, PromptButtons::YesNo);
        QVERIFY(w.Doc().IsEditMode());
        QVERIFY(w.Frame().View()->Caret().area == AREA_GRID); // still the grid, as New left it
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), EDITOR_LAYOUT), EDITOR_LAYOUT);
        QCOMPARE(w.Title(), QStringLiteral("Безымянный (Редактор) - Celvo"));
    }

    void FinishEditingWithoutNumbersAnsweredYesCalculatesThem() {
        Window w;
        w.New(4, 3, 0, 0);
        SetRowCells(EditableCrossword(w.Doc()), 0, "11.1");
        SetRowCells(EditableCrossword(w.Doc()), 2, ".11.");
        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.Trigger(CommandId::EditFinishEditing);
        QVERIFY(!w.Doc().IsEditMode());
        QCOMPARE(w.Doc().Crossword()->m_nLeftDepth, 2);
        QCOMPARE(w.Title(), QStringLiteral("Безымянный * - Celvo"));
        QCOMPARE(OriginalItems(MenuEntries(w.Frame(), MenuId::Edit), SOLVING_LAYOUT),
                 SOLVING_LAYOUT);
        // The view's scrollable size follows the new depths.
        QCOMPARE(w.Frame().View()->ScrollSize(), QSize(24 + 60, 24 + 10 * 5));
    }

    void FitWindowGivesTheViewTheCrosswordsSize() {
        Window w;
        w.New(20, 20, 5, 5);
        QApplication::processEvents();
        QCOMPARE(w.Frame().View()->size(), QSize(281, 281));
        QVERIFY(!w.Frame().View()->horizontalScrollBar()->isVisible());
        QVERIFY(!w.Frame().View()->verticalScrollBar()->isVisible());

        // Few rows: the view is as low as the crossword needs, below the scroll bars' minimum.
        w.New(20, 1, 1, 1);
        QApplication::processEvents();
        QCOMPARE(w.Frame().View()->size(), QSize(241, 48));
    }

    // A narrow fitted window grows to its whole menu bar, so no menu hides behind the bar's
    // overflow button, and the status bar still says "Готов".
    void NarrowFittedWindowsKeepEveryMenuReachable() {
        Window w;
        w.New(1, 1, 0, 0);
        QApplication::processEvents();
        QMenuBar* bar = w.Frame().menuBar();
        QCOMPARE(w.Frame().frameGeometry().width(),
                 std::max(149, bar->sizeHint().width() + w.Frame().frameGeometry().width() -
                                   w.Frame().width()));
        for (QAction* menu : bar->actions())
            QVERIFY(bar->rect().contains(bar->actionGeometry(menu)));
        const auto* overflow = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(!overflow || !overflow->isVisible());
        bool idleShown = false;
        for (const QLabel* label : w.Frame().statusBar()->findChildren<QLabel*>())
            idleShown |= label->text() == QStringLiteral("Готов") &&
                         label->width() >= label->sizeHint().width();
        QVERIFY(idleShown);
        // Nor can the user make it narrower.
        w.Frame().resize(60, 300);
        QCOMPARE(w.Frame().width(), w.Frame().minimumWidth());
        QVERIFY(w.Frame().minimumWidth() >= bar->sizeHint().width());
    }

    // Right-clicking a bar offers no menu of bars: before the first crossword it showed the
    // hidden, empty toolbar.
    void BarsHaveNoMenuOfTheirOwn() {
        Window w;
        QVERIFY(!w.Frame().createPopupMenu());
        w.New(4, 3, 1, 1);
        QVERIFY(!w.Frame().createPopupMenu());
    }

    // The ring of each colour button lies on the toolbar's own background.
    void SwatchesSitOnTheToolbarsBackground() {
        Window w;
        w.New(4, 3, 1, 1);
        QApplication::processEvents();
        QToolBar* bar = w.Frame().ColorToolBar();
        const QImage shown = bar->grab().toImage();
        const QWidget* last = bar->widgetForAction(bar->actions().back());
        const int behind = (last->geometry().right() + bar->width()) / 2;
        QCOMPARE(shown.pixelColor(behind, bar->height() / 2), ToQColor(w.app->m_swatchBack));
    }

    void WithoutTheFitOptionNothingMoves() {
        TempDir dir;
        Window w(false);
        w.Frame().resize(500, 400);
        const QRect before = w.Frame().frameGeometry();
        w.New(20, 20, 5, 5);
        QVERIFY(w.Open(WriteValid(dir)));
        w.Trigger(CommandId::EditStartEditing);
        w.Trigger(CommandId::EditCalcNumbers);
        AnswerParams(w.prompter, 30, 30, 3, 3);
        w.Trigger(CommandId::EditChangeSize);
        QCOMPARE(w.Doc().Crossword()->m_nCols, 30);
        QCOMPARE(w.Frame().frameGeometry(), before);
    }

    void ChangeSizeRebuildsTheCrosswordOnlyWhenTheSizeChanges() {
        Window w;
        w.New(10, 10, 2, 2);
        SetRowCells(EditableCrossword(w.Doc()), 0, "1111111111");
        w.Doc().SetModifiedFlag(false);

        AnswerParams(w.prompter, 10, 10, 2, 2);
        w.Trigger(CommandId::EditChangeSize);
        QVERIFY(!w.Doc().IsModified());

        AnswerCancel(w.prompter);
        w.Trigger(CommandId::EditChangeSize);
        QCOMPARE(w.Doc().Crossword()->m_nCols, 10);

        AnswerParams(w.prompter, 5, 10, 2, 2);
        w.Trigger(CommandId::EditChangeSize);
        const CCrossword& resized = EditableCrossword(w.Doc());
        QCOMPARE(resized.m_nCols, 5);
        QCOMPARE(RowText(resized, 0), std::string("11111"));
        QVERIFY(w.Doc().IsModified());
        QVERIFY(w.Doc().IsEditMode());
        QCOMPARE(w.Title(), QStringLiteral("Безымянный * (Редактор) - Celvo"));
        // 98 pixels are enough across, but the window is never narrower than 149, nor than its
        // whole menu bar.
        QCOMPARE(w.Frame().View()->height(), 4 + 24 + 120 + 1);
        const QRect outer = w.Frame().frameGeometry();
        QCOMPARE(outer.width(),
                 std::max(149, w.Frame().minimumWidth() + outer.width() - w.Frame().width()));
    }

    void ClearAsksThenEmptiesTheGridAndKeepsTheNumbers() {
        TempDir dir;
        Window w;
        QVERIFY(w.Open(WriteValid(dir)));
        CCrossword& crossword = EditableCrossword(w.Doc());
        crossword.m_cells[0][0] = 1;
        crossword.m_cells[1][0] = CELL_CROSS;
        ClueEntry& first = crossword.m_rowClues[0][crossword.m_nLeftDepth - 1];
        first.count |= CLUE_CROSSED;
        const ClueEntry crossed = first;

        w.prompter.AnswerMessage(PromptAnswer::No);
        w.Trigger(CommandId::EditClear);
        QCOMPARE(w.prompter.messageTexts(),
                 QStringList{"Вы уверены, что хотите очистить кроссворд?"});
        QCOMPARE(w.prompter.messages[0].icon, PromptIcon::Question);
        QCOMPARE(crossword.m_cells[0][0], 1);
        QCOMPARE(first, crossed);
        QVERIFY(!w.Doc().IsModified());

        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.Trigger(CommandId::EditClear);
        QCOMPARE(GridText(crossword), (std::vector<std::string>{"....", "....", "...."}));
        QCOMPARE(int(first.count), crossed.count & ~CLUE_CROSSED);
        QCOMPARE(first.color, crossed.color);
        QVERIFY(w.Doc().IsModified());
        QCOMPARE(w.Title(), QStringLiteral("valid.nmg * - Celvo"));
    }

    void PaletteCommandRecolorsAndRebuildsTheToolbar() {
        Window w;
        w.New(3, 2, 1, 1, 5);
        CCrossword& crossword = EditableCrossword(w.Doc());
        crossword.m_cells[0][0] = 4;
        crossword.m_cells[0][1] = CELL_CROSS;
        crossword.m_colClues[0][0] = {std::uint8_t(2 | CLUE_CROSSED), 4};
        w.Trigger(ColorCommand(3));
        QCOMPARE(w.app->m_curColor, 3);
        w.Doc().SetModifiedFlag(false);

        AnswerPaletteCount(w.prompter, 3);
        w.Trigger(CommandId::EditPalette);
        QCOMPARE(crossword.m_nColors, 3);
        QCOMPARE(crossword.m_cells[0][0], CELL_EMPTY);
        QCOMPARE(crossword.m_cells[0][1], CELL_CROSS);
        QCOMPARE(crossword.m_colClues[0][0], (ClueEntry{std::uint8_t(2 | CLUE_CROSSED), 1}));
        QCOMPARE(w.Frame().ColorButtonCount(), 3);
        QCOMPARE(w.app->m_curColor, 1);
        QVERIFY(w.Frame().Action(ColorCommand(1))->isChecked());
        QVERIFY(w.Doc().IsModified());

        // Cancel changes nothing, OK without a change still marks the document modified.
        w.Doc().SetModifiedFlag(false);
        AnswerCancel(w.prompter);
        w.Trigger(CommandId::EditPalette);
        QVERIFY(!w.Doc().IsModified());
        w.prompter.AnswerDialog([](QDialog& dialog) {
            dynamic_cast<CPaletteDlg&>(dialog).OkButton()->click();
            return dialog.result();
        });
        w.Trigger(CommandId::EditPalette);
        QVERIFY(w.Doc().IsModified());
    }

    void ColourKeysSelectOnlyColoursTheCrosswordHas() {
        Window w;
        w.Trigger(ColorCommand(0));
        QCOMPARE(w.app->m_curColor, 1); // no crossword yet
        w.New(5, 5, 1, 1, 5);
        w.Trigger(ColorCommand(5));
        QCOMPARE(w.app->m_curColor, 1);
        w.Trigger(ColorCommand(4));
        QCOMPARE(w.app->m_curColor, 4);
        QVERIFY(w.Frame().Action(ColorCommand(4))->isChecked());
        QVERIFY(!w.Frame().Action(ColorCommand(1))->isChecked());
        w.Trigger(ColorCommand(0));
        QCOMPARE(w.app->m_curColor, 0);

        // All sixteen buttons for sixteen colours, and the keys reach them.
        w.New(5, 5, 1, 1, 16);
        QCOMPARE(w.Frame().ColorButtonCount(), 16);
        QCOMPARE(w.app->m_curColor, 1);
        QTest::keyClick(&w.Frame(), Qt::Key_F, Qt::AltModifier);
        QCOMPARE(w.app->m_curColor, 15);
        QCOMPARE(w.Frame().Action(ColorCommand(15))->toolTip(), QStringLiteral("Alt+F"));
        QCOMPARE(w.Frame().Action(ColorCommand(15))->statusTip(), QStringLiteral("Цвет №15"));
    }

    void SavingWritesTheFileAndTheTitleFollows() {
        TempDir dir;
        Window w;
        w.New(4, 3, 1, 1);
        w.Doc().MarkModified(true);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("picture")));
        QTest::keyClick(&w.Frame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.prompter.saveSuggestions, QStringList{"Безымянный.nmg"});
        QCOMPARE(w.prompter.saveFilters,
                 QStringList{"Файлы кроссвордов (*.nmg);;Головоломки webpbn XML (*.xml *.pbn);;"
                             "Головоломки .non (*.non);;Головоломки Olšák .g (*.g);;"
                             "Все файлы (*)"});
        QCOMPARE(w.Title(), QStringLiteral("picture.nmg (Редактор) - Celvo"));
        QVERIFY(!w.Doc().IsModified());
        CCrossword saved(dir.File("picture.nmg"));
        QVERIFY(!saved.m_bInvalid);
        QCOMPARE(saved.m_nCols, 4);

        // Save again writes the same file without asking.
        w.Doc().MarkModified(true);
        w.Trigger(CommandId::FileSave);
        QCOMPARE(w.prompter.saveFilters.size(), 1);
        QVERIFY(!w.Doc().IsModified());
    }

    void AFailedSaveReportsItAndKeepsTheDocumentModified() {
        TempDir dir;
        Window w;
        w.New(4, 3, 1, 1);
        w.Doc().MarkModified(true);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("missing/folder/x.nmg")));
        w.Trigger(CommandId::FileSaveAs);
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(!w.prompter.messages[0].text.isEmpty());
        QVERIFY(w.Doc().IsModified());
        QCOMPARE(w.Title(), QStringLiteral("Безымянный * (Редактор) - Celvo"));
        QVERIFY(w.Doc().PathName().IsEmpty());
        QVERIFY(w.settings.RecentFiles().isEmpty());
    }

    void UnsavedWorkIsOfferedForSavingBeforeItIsLost() {
        TempDir dir;
        Window w;
        w.New(4, 3, 1, 1);
        w.Doc().MarkModified(true);
        const CCrossword* before = w.Doc().Crossword();

        // Cancel at the question keeps everything: New, Open, closing the window.
        w.prompter.AnswerMessage(PromptAnswer::Cancel);
        w.Trigger(CommandId::FileNew);
        w.prompter.AnswerMessage(PromptAnswer::Cancel);
        QVERIFY(!w.Open(WriteValid(dir)));
        w.prompter.AnswerMessage(PromptAnswer::Cancel);
        QVERIFY(!w.Frame().close());
        QVERIFY(w.Frame().isVisible());
        QCOMPARE(w.Doc().Crossword(), before);
        QCOMPARE(w.prompter.messages.size(), std::size_t(3));
        for (const auto& message : w.prompter.messages)
            QCOMPARE(message.buttons, PromptButtons::YesNoCancel);
        QCOMPARE(w.prompter.dialogClasses.size(), 2); // only the first New's dialogs

        // Yes saves first, then the open goes ahead.
        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("kept.nmg")));
        QVERIFY(w.Open(dir.File("valid.nmg")));
        QVERIFY(!CCrossword(dir.File("kept.nmg")).m_bInvalid);
        QCOMPARE(w.Title(), QStringLiteral("valid.nmg - Celvo"));
        QVERIFY(w.Frame().close());
    }

    void RecentAndDroppedFilesOpen() {
        TempDir dir;
        Window w;
        const std::string first = WriteValid(dir, "first.nmg");
        const std::string second = WriteValid(dir, "second.nmg");
        QVERIFY(w.Open(first));
        QVERIFY(w.Open(second));
        QCOMPARE(MenuEntries(w.Frame(), MenuId::File)[13], MenuItem(RecentFileCommand(1)));
        QCOMPARE(RecentTexts(w.Frame(), 2), (QStringList{"&1 second.nmg", "&2 first.nmg"}));
        w.Trigger(RecentFileCommand(1));
        QCOMPARE(w.Title(), QStringLiteral("first.nmg - Celvo"));

        // A recent file that has gone leaves the list.
        std::remove(second.c_str());
        w.Trigger(RecentFileCommand(1));
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(w.prompter.messages[0].text.contains(QStringLiteral("Не удалось открыть файл")));
        QVERIFY(w.prompter.messages[0].text.contains(QString::fromStdString(second)));
        QCOMPARE(w.settings.RecentFiles(), Paths({first}));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(WriteValid(dir, "drop.nmg")))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&w.Frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w.Frame(), &drop);
        QCOMPARE(w.Title(), QStringLiteral("drop.nmg - Celvo"));
    }

    void EveryWayOfLeavingUnsavedWorkAsksFirst_data() {
        QTest::addColumn<Leave>("leave");
        QTest::newRow("New") << Leave::New;
        QTest::newRow("Open") << Leave::Open;
        QTest::newRow("recent file") << Leave::RecentFile;
        QTest::newRow("dropped file") << Leave::DroppedFile;
        QTest::newRow("File > Exit") << Leave::Exit;
        QTest::newRow("closing the window") << Leave::CloseWindow;
    }

    // Cancel, and Yes with a save that fails, keep the crossword, its unsaved changes and the
    // window; No goes ahead.
    void EveryWayOfLeavingUnsavedWorkAsksFirst() {
        QFETCH(Leave, leave);
        TempDir dir;
        Window w;
        const std::string other = WriteValid(dir, "other.nmg");
        w.settings.SetRecentFiles(Paths({other}));
        w.New(4, 3, 1, 1);
        w.Frame().RefreshCommandStates(); // as the File menu does when it opens
        SetRowCells(EditableCrossword(w.Doc()), 0, "1..1");
        w.Doc().MarkModified(true);
        const CCrossword* before = w.Doc().Crossword();
        const QString title = w.Title();
        const QString question = SaveChangesQuestion(QStringLiteral("Безымянный"));
        auto leaveNow = [&] {
            switch (leave) {
            case Leave::New:
                w.Trigger(CommandId::FileNew);
                break;
            case Leave::Open:
                w.prompter.AnswerOpenFile(QString::fromStdString(other));
                w.Trigger(CommandId::FileOpen);
                break;
            case Leave::RecentFile:
                w.Trigger(RecentFileCommand(0));
                break;
            case Leave::DroppedFile:
                DropFile(w.Frame(), other);
                break;
            case Leave::Exit:
                w.Trigger(CommandId::AppExit);
                break;
            case Leave::CloseWindow:
                w.Frame().close();
                break;
            }
        };
        auto kept = [&] {
            return w.Doc().Crossword() == before && w.Doc().IsModified() && w.Title() == title &&
                   w.Frame().isVisible();
        };

        w.prompter.AnswerMessage(PromptAnswer::Cancel);
        leaveNow();
        QVERIFY(kept());
        QCOMPARE(w.prompter.messageTexts(), QStringList{question});
        QCOMPARE(w.prompter.messages[0].buttons, PromptButtons::YesNoCancel);

        w.prompter.AnswerMessage(PromptAnswer::Yes);
        w.prompter.AnswerSaveFile(QString::fromStdString(dir.File("missing/folder/kept.nmg")));
        leaveNow();
        QVERIFY(kept());
        QCOMPARE(w.prompter.messages.size(), std::size_t(3));
        QVERIFY(w.prompter.messages[2].text.contains(QStringLiteral("Не удалось сохранить файл")));

        w.prompter.AnswerMessage(PromptAnswer::No);
        if (leave == Leave::New)
            AnswerNew(w.prompter, 6, 5, 1, 1);
        leaveNow();
        QCOMPARE(w.prompter.messages.size(), std::size_t(4));
        QCOMPARE(w.prompter.messages[3].text, question);
        QCOMPARE(w.prompter.unscripted, 0);
        switch (leave) {
        case Leave::New:
            QCOMPARE(w.Doc().Crossword()->m_nCols, 6);
            break;
        case Leave::Exit:
        case Leave::CloseWindow:
            QVERIFY(!w.Frame().isVisible());
            break;
        default:
            QCOMPARE(w.Title(), QStringLiteral("other.nmg - Celvo"));
        }
    }

    void AFailedSaveOverAFileKeepsTheOldFileWhole() {
        TempDir dir;
        Window w;
        const std::string path = WriteValid(dir);
        const std::vector<std::uint8_t> old = ReadBytes(path);
        QVERIFY(w.Open(path));
        SetRowCells(EditableCrossword(w.Doc()), 0, "x.x.");
        w.Doc().MarkModified(true);
        {
            const FileSizeLimit limit(16);
            QTest::keyClick(&w.Frame(), Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(w.prompter.messages.size(), std::size_t(1));
        QVERIFY(w.prompter.messages[0].text.contains(QStringLiteral("Не удалось сохранить файл")));
        QVERIFY(w.prompter.messages[0].text.contains(QString::fromStdString(path)));
        QVERIFY(w.Doc().IsModified());
        QCOMPARE(w.Title(), QStringLiteral("valid.nmg * - Celvo"));
        QCOMPARE(ReadBytes(path), old);
        QCOMPARE(dir.Entries(), std::vector<std::string>{"valid.nmg"});

        // Once the disk takes it again, Save writes the same file.
        QTest::keyClick(&w.Frame(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!w.Doc().IsModified());
        QVERIFY(ReadBytes(path) != old);
        QVERIFY(w.prompter.saveFilters.isEmpty());
    }

    // 255 x 255 with 128 numbers to a line: the view shows all of it, out to the far corner, and
    // Change size takes it down and back up again.
    void LargestCrosswordIsShownWholeAndResizesBothWays() {
        TempDir dir;
        Window w(false);
        auto largest = LargestGridPicture();
        largest->CalcClues();
        QVERIFY(w.Open(WriteFile(dir, "largest.nmg", *largest)));
        QVERIFY(w.prompter.messages.empty());
        CCelvoView& view = *w.Frame().View();
        auto expectShown = [&](CCrossword& crossword) {
            const PixelSize size = ScrollSize(&crossword);
            QImage expected(size.width, size.height, QImage::Format_RGB32);
            expected.fill(ToQColor(VIEW_BACKGROUND));
            QImagePixelSink sink(expected);
            PaintCrossword(crossword, sink, true);
            QCOMPARE(view.DocumentImage(), expected);
            QApplication::processEvents();
            view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
            const QImage shown =
                view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect corner(QPoint(size.width - shown.width(), size.height - shown.height()),
                               shown.size());
            QCOMPARE(view.ScrollPosition(), corner.topLeft());
            QCOMPARE(shown, expected.copy(corner));
        };
        expectShown(*largest);

        // Down: the top left cells and the numbers nearest the grid stay.
        AnswerParams(w.prompter, 7, 6, 3, 2);
        w.Trigger(CommandId::EditChangeSize);
        CCrossword& small = EditableCrossword(w.Doc());
        QCOMPARE(small.m_nCols, 7);
        QCOMPARE(small.m_nLeftDepth, 3);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 7; ++c)
                QCOMPARE(small.m_cells[r][c], largest->m_cells[r][c]);
            for (int slot = 0; slot < 3; ++slot)
                QCOMPARE(small.m_rowClues[r][slot], largest->m_rowClues[r][125 + slot]);
        }
        for (int c = 0; c < 7; ++c)
            for (int slot = 0; slot < 2; ++slot)
                QCOMPARE(small.m_colClues[c][slot], largest->m_colClues[c][126 + slot]);
        QCOMPARE(view.ScrollSize(), QSize(ScrollSize(&small).width, ScrollSize(&small).height));
        QVERIFY(w.Doc().IsModified());

        // And up again: what the small one has, at the grid end; empty slots and cells beyond.
        const std::unique_ptr<CCrossword> before = ResizeCrossword(small, 7, 6, 3, 2);
        AnswerParams(w.prompter, 255, 255, 128, 128);
        w.Trigger(CommandId::EditChangeSize);
        CCrossword& large = EditableCrossword(w.Doc());
        QCOMPARE(large.m_nRows, 255);
        QCOMPARE(large.m_nTopDepth, 128);
        for (int r = 0; r < 255; ++r) {
            for (int c = 0; c < 255; ++c)
                QCOMPARE(large.m_cells[r][c], r < 6 && c < 7 ? before->m_cells[r][c] : CELL_EMPTY);
            for (int slot = 0; slot < 128; ++slot)
                QCOMPARE(large.m_rowClues[r][slot],
                         r < 6 && slot >= 125 ? before->m_rowClues[r][slot - 125] : ClueEntry{});
        }
        for (int c = 0; c < 255; ++c)
            for (int slot = 0; slot < 128; ++slot)
                QCOMPARE(large.m_colClues[c][slot],
                         c < 7 && slot >= 126 ? before->m_colClues[c][slot - 126] : ClueEntry{});
        expectShown(large);
        QCOMPARE(w.prompter.unscripted, 0);
    }

    void ViewShowsExactlyWhatThePainterPaints() {
        Window w;
        w.New(12, 7, 3, 2, 4);
        CCrossword& crossword = EditableCrossword(w.Doc());
        SetRowCells(crossword, 0, "123x....1111");
        crossword.m_colClues[0][1] = {std::uint8_t(7 | CLUE_CROSSED), 2};
        crossword.m_rowClues[6][2] = {99, 3};
        w.Frame().View()->InvalidateAll();

        QImage expected(176, 115, QImage::Format_RGB32);
        expected.fill(ToQColor(VIEW_BACKGROUND));
        QImagePixelSink sink(expected);
        PaintCrossword(crossword, sink, true);
        CCelvoView& view = *w.Frame().View();
        QCOMPARE(view.DocumentImage(), expected);

        // On the screen, scrolled or not: the same document pixels (the clue-entry caret of the
        // new crossword aside, which inverts its box).
        view.HideCaret();
        w.Frame().resize(150, 150);
        QApplication::processEvents();
        QVERIFY(view.horizontalScrollBar()->maximum() >= 11);
        for (QPoint scroll : {QPoint(0, 0), QPoint(11, 21)}) {
            view.horizontalScrollBar()->setValue(scroll.x());
            view.verticalScrollBar()->setValue(scroll.y());
            QCOMPARE(view.ScrollPosition(), scroll);
            const QImage shown =
                view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect visible = QRect(scroll, shown.size()).intersected(expected.rect());
            QCOMPARE(shown.copy(QRect(QPoint(0, 0), visible.size())), expected.copy(visible));
        }

        // The thick stroke follows the option.
        w.app->m_options.thinStrike = 0;
        view.InvalidateAll();
        QVERIFY(view.DocumentImage() != expected);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"

#pragma once

#include "doc/doc_frame.h"
#include "platform/app_state.h"
#include "platform/file_path.h"
#include "res/command_table.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <span>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace celvo {

class CCelvoApp;
class CCelvoDoc;
class CCelvoView;

// The main window: menu bar, colour toolbar, status bar and the view. Every command's QAction is
// built once from the command table and added to the window, so accelerators work whatever
// menu is installed; the menus are laid out from the table's rows. A triggered action runs its
// row's handler on the application; its row's rules say when it is greyed or checked, asked
// before a menu opens and after each change of the document's crossword, mode or flag.
class CMainFrame : public QMainWindow, public IDocFrame {
    Q_OBJECT
public:
    // `owner` is the application the handlers and rules of `commands` are called with.
    CMainFrame(AppState& app, CCelvoDoc& doc, std::span<const Command> commands, CCelvoApp& owner);
    ~CMainFrame() override;

    QAction* Action(CommandId id) const;
    // Asked before the window closes; false keeps it open.
    void SetCloseHandler(std::function<bool()> handler) { m_closeHandler = std::move(handler); }
    // A crossword file dropped on the window.
    void SetDropHandler(std::function<void(const CFilePath&)> handler) {
        m_dropHandler = std::move(handler);
    }

    CCelvoView* View() const { return m_view; }
    QToolBar* ColorToolBar() const { return m_toolBar; }
    // Enabled and checked states, as a menu about to open needs them.
    void RefreshCommandStates();
    // Shows the pressed state of the drawing colour's button only.
    void PressColorButton(int colorIndex);
    // The buttons the toolbar has now, one per palette colour.
    int ColorButtonCount() const;

    // IDocFrame
    QWidget* Window() override { return this; }
    WindowGeometry MeasureWindow() const override;
    void MoveWindow(const QRect& outer) override;
    void HideCaret() override;
    void PlaceCaret() override;

    // No menu of bars to show or hide: the View menu holds those commands.
    QMenu* createPopupMenu() override { return nullptr; }

    // The note of a file opened or saved as the status bar shows it now; empty once it is gone.
    QString Notice() const { return m_notice; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // A click on a note cut off by the status bar shows it whole.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildActions();
    void BuildStatusBar();
    // Undo and Redo name the step they would take.
    void RefreshUndoPrompts();
    // The document's word on a file it opened or saved, in the status bar for a while.
    void ShowNotice(const QString& text);
    void ShowNoticeWhole(const QString& text);
    void OnStatusMessageChanged(const QString& message);
    // The note standing in the status bar is wider than the room it has.
    bool NoticeCutOff() const;
    // The menus of `layout`; the bar is rebuilt only when other menus are needed.
    void ShowBar(BarLayout layout);
    void FillMenu(QMenu& menu, MenuId id);
    void KeepMenusReachable();
    void SetDocumentTitle(const QString& title);
    // One colour button per palette colour; colour 1 becomes the drawing colour.
    void RefreshColorButtons();
    void OnCrosswordReplaced();
    BarLayout LayoutForMode() const;

    AppState& m_app;
    CCelvoDoc& m_doc;
    std::span<const Command> m_commands;
    CCelvoApp& m_owner;
    CCelvoView* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::map<CommandId, QAction*> m_actions;
    BarLayout m_layout = BarLayout::Bare;
    std::vector<std::pair<MenuId, QMenu*>> m_menus;
    std::vector<QWidget*> m_indicatorPanes;
    QString m_notice;
    std::function<bool()> m_closeHandler;
    std::function<void(const CFilePath&)> m_dropHandler;
};

} // namespace celvo

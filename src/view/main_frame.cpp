#include "view/main_frame.h"

#include "doc/celvo_doc.h"
#include "messages/window_tr.h"
#include "palette/color_swatch.h"
#include "platform/prompter.h"
#include "platform/qt_colors.h"
#include "platform/recent_files.h"
#include "platform/ui_text.h"
#include "res/app_strings.h"
#include "res/command_table.h"
#include "view/celvo_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTimer>
#include <QToolBar>

namespace celvo {

namespace {

// A text of the command table, in the window's language.
QString Utf8(std::string_view text) {
    return UiText(text);
}

// The name of the undo step a command makes: its menu text without mnemonic, shortcut and
// dots, starting in lower case ("очистить кроссворд").
QString StepName(const Command& command) {
    QString name = Utf8(command.text.substr(0, command.text.find('\t')));
    name.remove(u'&');
    while (name.endsWith(u'.'))
        name.chop(1);
    if (name.isEmpty())
        return Celvo::tr("изменение");
    return name.front().toLower() + name.mid(1);
}

// The first dropped file that lies on a local disk. The URI list carries the name's bytes
// percent-encoded; they are decoded here as bytes, since QUrl's text would lose those that are
// no UTF-8.
CFilePath FirstLocalFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return CFilePath();
    const QByteArray list = data->data(QStringLiteral("text/uri-list"));
    for (QByteArray line : list.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(line);
        if (!url.isLocalFile())
            continue;
        // The path part as sent: after "file:" and an authority, if any.
        QByteArray path = line.mid(line.indexOf(':') + 1);
        if (path.startsWith("//"))
            path = path.mid(path.indexOf('/', 2));
        const qsizetype end = path.indexOf('?') >= 0 ? path.indexOf('?') : path.indexOf('#');
        if (end >= 0)
            path.truncate(end);
        return CFilePath(QByteArray::fromPercentEncoding(path));
    }
    return CFilePath();
}

// The colour the toolbar shows behind its buttons, halfway down, where the swatches' discs sit:
// styles paint bars with a gradient of their own, a shade off the palette's window colour. The
// bar is hidden and empty still, so it is drawn as it will be shown: on top, with buttons.
QColor ToolBarBackground(QToolBar& toolBar) {
    QPixmap icon(toolBar.iconSize());
    icon.fill(Qt::black);
    QAction probe{QIcon(icon), QString()};
    toolBar.addAction(&probe);
    const int height = toolBar.sizeHint().height();
    toolBar.removeAction(&probe);

    QStyleOptionToolBar option;
    option.initFrom(&toolBar);
    option.rect = QRect(0, 0, 2 * height, height);
    option.state |= QStyle::State_Horizontal;
    option.toolBarArea = Qt::TopToolBarArea;
    option.positionOfLine = QStyleOptionToolBar::OnlyOne;
    option.positionWithinLine = QStyleOptionToolBar::OnlyOne;
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(toolBar.palette().color(QPalette::Window));
    QPainter painter(&image);
    toolBar.style()->drawControl(QStyle::CE_ToolBar, &option, &painter, &toolBar);
    painter.end();
    return image.pixelColor(height, height / 2);
}

} // namespace

CMainFrame::CMainFrame(AppState& app, CCelvoDoc& doc, std::span<const Command> commands,
                       CCelvoApp& owner)
    : m_app(app), m_doc(doc), m_commands(commands), m_owner(owner) {
    setAcceptDrops(true);
    // Room for a crossword of a common size until the first one fits the window to itself.
    resize(640, 480);
    // The view connects to the document first, so it has the new crossword's picture and
    // caret before the frame lays out menus and toolbar for it.
    m_view = new CCelvoView(app, doc, this);
    setCentralWidget(m_view);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("colorToolBar"));
    // The name the window's bar menu shows for it.
    m_toolBar->setWindowTitle(Utf8(FindCommand(m_commands, CommandId::ViewToolbar)->tooltip));
    m_toolBar->setIconSize(QSize(SWATCH_WIDTH, SWATCH_HEIGHT));
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    // Shown with the first crossword, when it has colour buttons.
    m_toolBar->hide();
    m_app.m_swatchBack = ToColorRef(ToolBarBackground(*m_toolBar));

    BuildActions();
    BuildStatusBar();
    ShowBar(BarLayout::Bare);

    connect(&doc, &CCelvoDoc::crosswordReplaced, this, &CMainFrame::OnCrosswordReplaced);
    connect(&doc, &CCelvoDoc::paletteChanged, this, [this] {
        RefreshColorButtons();
        RefreshCommandStates();
    });
    connect(&doc, &CCelvoDoc::modeChanged, this, [this] {
        ShowBar(LayoutForMode());
        RefreshCommandStates();
    });
    connect(&doc, &CCelvoDoc::modifiedChanged, this, &CMainFrame::RefreshCommandStates);
    connect(&doc, &CCelvoDoc::historyChanged, this, [this] {
        RefreshCommandStates();
        RefreshUndoPrompts();
    });
    connect(&doc, &CCelvoDoc::titleChanged, this, &CMainFrame::SetDocumentTitle);
    connect(&doc, &CCelvoDoc::notice, this, &CMainFrame::ShowNotice);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BuildActions() {
    for (const Command& command : m_commands) {
        auto* action = new QAction(this);
        action->setText(Utf8(command.text));
        action->setStatusTip(Utf8(command.prompt));
        if (!command.tooltip.empty())
            action->setToolTip(Utf8(command.tooltip));
        // More than one shortcut come separated by "; ".
        if (!command.shortcut.empty())
            action->setShortcuts(QKeySequence::listFromString(Utf8(command.shortcut)));
        action->setCheckable(command.checked != nullptr);
        connect(action, &QAction::triggered, this, [this, &command] {
            if (!command.handler)
                return;
            command.handler(m_owner, command.index);
            // Whatever the command changed is one step.
            m_doc.EndStep(StepName(command));
            RefreshCommandStates();
        });
        // In the window itself, so the accelerators work with or without a menu holding them.
        addAction(action);
        m_actions[command.id] = action;
    }
    // View > Language opens a submenu of the three choices.
    if (QAction* language = Action(CommandId::ViewLanguage)) {
        auto* choices = new QMenu(this);
        for (CommandId id :
             {CommandId::LanguageRussian, CommandId::LanguageEnglish, CommandId::LanguageSystem})
            if (QAction* choice = Action(id))
                choices->addAction(choice);
        language->setMenu(choices);
    }
}

void CMainFrame::RefreshUndoPrompts() {
    auto prompt = [this](CommandId id, const QString& step) {
        const Command* command = FindCommand(m_commands, id);
        QAction* action = Action(id);
        if (!command || !action)
            return;
        action->setStatusTip(step.isEmpty() ? Utf8(command->prompt)
                                            : Utf8(command->tooltip) + QStringLiteral(": ") + step);
    };
    prompt(CommandId::EditUndo, m_doc.UndoName());
    prompt(CommandId::EditRedo, m_doc.RedoName());
}

void CMainFrame::ShowNotice(const QString& text) {
    // A file opened at start-up speaks before the window is shown; the bar hides its idle pane
    // for the message only once it is on screen, so the message waits for that.
    // Long enough to be read; a menu's prompt takes the bar back sooner.
    constexpr int SHOWN_MS = 20000;
    if (!isVisible()) {
        QTimer::singleShot(0, this, [this, text] {
            statusBar()->showMessage(text, SHOWN_MS);
            ShowNoticeWhole(text);
        });
        return;
    }
    statusBar()->showMessage(text, SHOWN_MS);
    ShowNoticeWhole(text);
}

void CMainFrame::ShowNoticeWhole(const QString& text) {
    // The note takes the lock-key panes' room while it stands; whatever still does not fit is in
    // its tooltip and, on a click, in a message.
    m_notice = text;
    for (QWidget* pane : m_indicatorPanes)
        pane->hide();
    statusBar()->setToolTip(text);
}

void CMainFrame::OnStatusMessageChanged(const QString& message) {
    if (m_notice.isEmpty() || message == m_notice)
        return;
    m_notice.clear();
    statusBar()->setToolTip(QString());
    for (QWidget* pane : m_indicatorPanes)
        pane->show();
}

bool CMainFrame::NoticeCutOff() const {
    if (m_notice.isEmpty())
        return false;
    const QStatusBar* bar = statusBar();
    int room = bar->contentsRect().width();
    for (const QWidget* pane : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (pane->isVisible() && pane->objectName() != QLatin1String("idleMessage") &&
            pane->inherits("QLabel"))
            room -= pane->width();
    // The bar's own margins around the message.
    room -= 2 * bar->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + 8;
    return bar->fontMetrics().horizontalAdvance(m_notice) > room;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == statusBar() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && NoticeCutOff()) {
        const QString text = m_notice;
        m_app.m_prompter.ShowMessage(text, PromptButtons::Ok, PromptIcon::Information);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    auto* idle = new QLabel(UiText(IDLE_MESSAGE), bar);
    idle->setObjectName(QStringLiteral("idleMessage"));
    idle->setMinimumWidth(0);
    bar->addWidget(idle, 1);
    // Where the pointer is and how large the stroke is; empty when there is nothing to say.
    auto* pointerCell = new QLabel(bar);
    auto* strokeSize = new QLabel(bar);
    pointerCell->setObjectName(QStringLiteral("pointerCell"));
    strokeSize->setObjectName(QStringLiteral("strokeSize"));
    bar->addPermanentWidget(pointerCell);
    bar->addPermanentWidget(strokeSize);
    pointerCell->hide();
    strokeSize->hide();
    connect(m_view, &CCelvoView::ZoomChanged, this, &CMainFrame::RefreshCommandStates);
    connect(m_view, &CCelvoView::PointerInfoChanged, this,
            [pointerCell, strokeSize](const QString& cell, const QString& stroke) {
                // Hidden while empty, so they take no room from a narrow window.
                pointerCell->setText(cell);
                pointerCell->setVisible(!cell.isEmpty());
                strokeSize->setText(stroke);
                strokeSize->setVisible(!stroke.isEmpty());
            });
    // The lock-key panes keep their texts greyed: Qt tells no portable lock-key state.
    for (const char* text : {INDICATOR_CAPS, INDICATOR_NUM, INDICATOR_SCRL}) {
        auto* pane = new QLabel(UiText(text), bar);
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
        m_indicatorPanes.push_back(pane);
    }
    connect(bar, &QStatusBar::messageChanged, this, &CMainFrame::OnStatusMessageChanged);
    bar->installEventFilter(this);
}

QAction* CMainFrame::Action(CommandId id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

BarLayout CMainFrame::LayoutForMode() const {
    return m_doc.IsEditMode() ? BarLayout::Editor : BarLayout::Solving;
}

void CMainFrame::ShowBar(BarLayout layout) {
    std::vector<MenuId> wanted;
    for (MenuId menu : MENUS) {
        if (!MenuItems(m_commands, menu, layout).empty())
            wanted.push_back(menu);
    }
    std::vector<MenuId> present;
    for (const auto& [id, menu] : m_menus)
        present.push_back(id);
    m_layout = layout;
    if (wanted != present) {
        for (const auto& [id, menu] : m_menus)
            delete menu;
        m_menus.clear();
        menuBar()->clear();
        for (MenuId id : wanted) {
            QMenu* menu = menuBar()->addMenu(Utf8(MenuTitle(id)));
            connect(menu, &QMenu::aboutToShow, this, [this, menu, id] {
                // The recent files may have changed since the menu was filled.
                FillMenu(*menu, id);
                RefreshCommandStates();
            });
            m_menus.emplace_back(id, menu);
        }
    }
    for (const auto& [id, menu] : m_menus)
        FillMenu(*menu, id);
    KeepMenusReachable();
}

void CMainFrame::KeepMenusReachable() {
    // Every menu title on the bar and the status bar's idle message stay in view, however
    // narrow a fitted window would be.
    setMinimumWidth(std::max(menuBar()->sizeHint().width(), statusBar()->sizeHint().width()));
}

void CMainFrame::FillMenu(QMenu& menu, MenuId id) {
    menu.clear();
    const FilePathList files = m_app.m_settings.RecentFiles();
    const QStringList labels = RecentFileLabels(files);
    for (const Command* command : MenuItems(m_commands, id, m_layout)) {
        if (!command) {
            menu.addSeparator();
            continue;
        }
        QAction* action = Action(command->id);
        if (IsRecentFileCommand(command->id)) {
            // The first entry stands greyed for an empty list; the others name their files.
            const int i = command->index;
            if (files.isEmpty() && i == 0) {
                action->setText(Utf8(command->text));
                action->setStatusTip(Utf8(command->prompt));
            } else if (i < files.size()) {
                QString shown = labels[i];
                shown.replace(u'&', QStringLiteral("&&"));
                action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
                // The menu shows the name; the status bar tells which file it is.
                action->setStatusTip(
                    QStringLiteral("%1: %2").arg(Utf8(command->prompt), files[i].Shown()));
            } else {
                continue;
            }
        }
        menu.addAction(action);
    }
}

void CMainFrame::RefreshCommandStates() {
    for (const Command& command : m_commands) {
        QAction* action = Action(command.id);
        action->setEnabled(command.handler && command.enabled &&
                           command.enabled(m_owner, command.index));
        if (command.checked)
            action->setChecked(command.checked(m_owner, command.index));
    }
}

void CMainFrame::PressColorButton(int colorIndex) {
    for (int i = 0; i < COLOR_COMMANDS; ++i)
        Action(ColorCommand(i))->setChecked(i == colorIndex);
}

int CMainFrame::ColorButtonCount() const {
    return int(m_toolBar->actions().size());
}

void CMainFrame::SetDocumentTitle(const QString& title) {
    setWindowTitle(title + QStringLiteral(" - ") + QString::fromUtf8(APP_TITLE));
}

void CMainFrame::OnCrosswordReplaced() {
    RefreshColorButtons();
    // The toolbar comes with the first crossword, with the full menu bar.
    if (m_layout == BarLayout::Bare)
        m_toolBar->show();
    ShowBar(LayoutForMode());
    RefreshCommandStates();
}

void CMainFrame::RefreshColorButtons() {
    const CCrossword* crossword = m_doc.Crossword();
    if (!crossword)
        return;
    m_toolBar->clear();
    for (int i = 0; i < crossword->m_nColors && i < MAX_COLORS; ++i) {
        QAction* action = Action(ColorCommand(i));
        action->setIcon(SwatchPixmap(MakeColorSwatch(crossword->m_colors[i], m_app.m_swatchBack),
                                     devicePixelRatioF()));
        m_toolBar->addAction(action);
    }
    // Laid out anew, which also shows a toolbar the user had hidden.
    m_toolBar->hide();
    m_toolBar->show();
    m_app.m_curColor = 1;
    PressColorButton(1);
}

void CMainFrame::HideCaret() {
    m_view->HideCaret();
}

void CMainFrame::PlaceCaret() {
    m_view->PlaceCaret();
}

WindowGeometry CMainFrame::MeasureWindow() const {
    // A window not shown yet (a file named on the command line) has its bars laid out only now.
    if (layout())
        layout()->activate();
    WindowGeometry geometry;
    geometry.window = frameGeometry();
    geometry.view = m_view->size();
    geometry.viewScale = m_view->ViewScale();
    const QScreen* shown = screen();
    geometry.workArea = shown ? shown->availableGeometry() : QRect(0, 0, 1024, 768);
    geometry.vScrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    geometry.hScrollHeight = geometry.vScrollWidth;
    geometry.minimumWidth = minimumWidth() + frameGeometry().width() - width();
    return geometry;
}

void CMainFrame::MoveWindow(const QRect& outer) {
    const QSize decoration = frameGeometry().size() - geometry().size();
    resize(outer.size() - decoration);
    move(outer.topLeft());
    update();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_closeHandler && !m_closeHandler()) {
        event->ignore();
        return;
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!FirstLocalFile(event->mimeData()).IsEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const CFilePath path = FirstLocalFile(event->mimeData());
    if (path.IsEmpty())
        return;
    event->acceptProposedAction();
    activateWindow();
    if (m_dropHandler)
        m_dropHandler(path);
}

} // namespace celvo

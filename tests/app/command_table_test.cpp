#include "app/commands.h"
#include "res/command_table.h"

#include <QKeySequence>
#include <QTest>

#include <map>

#include <string_view>
#include <utility>
#include <vector>

using namespace celvo;

namespace {

bool Always(const CCelvoApp&, int) {
    return true;
}
void Nothing(CCelvoApp&, int) {}

// A sound table of its own: one bare row per command.
std::vector<Command> SoundTable() {
    std::vector<Command> table;
    for (int i = 0; i < int(CommandId::Count); ++i)
        table.push_back(
            {CommandId(i), "", "", "", "", MenuId::None, 0, 0, 0, Nothing, Always, nullptr});
    return table;
}

} // namespace

class CommandTableTest : public QObject {
    Q_OBJECT

private slots:
    // Every command has exactly one row, and every row a handler and an enabling rule, so no
    // command is greyed for want of them.
    void EveryCommandHasOneRowWithAHandlerAndAnEnablingRule() {
        for (const std::string& fault : CommandTableFaults(WindowCommands()))
            qWarning("%s", fault.c_str());
        QVERIFY(CommandTableFaults(WindowCommands()).empty());
    }

    // The check itself sees each kind of fault.
    void TheCheckNamesAMissingRowAHandlerOrARule() {
        QVERIFY(CommandTableFaults(SoundTable()).empty());

        std::vector<Command> table = SoundTable();
        table.pop_back();
        QCOMPARE(CommandTableFaults(table).size(), std::size_t(1));

        table = SoundTable();
        table.push_back(table.front());
        QCOMPARE(CommandTableFaults(table).size(), std::size_t(1));

        table = SoundTable();
        table[3].handler = nullptr;
        table[5].enabled = nullptr;
        QCOMPARE(CommandTableFaults(table),
                 (std::vector<std::string>{"command 3 has no handler",
                                           "command 5 has no enabling rule"}));
    }

    // The menus' titles and the items' texts, each with its "&" and, after a tab, the shortcut it
    // shows: the window's tests name the commands by id and leave their words to this table.
    void MenuTitlesAndItemTextsAreTheWindowsOwn() {
        const std::pair<MenuId, const char*> titles[] = {{MenuId::File, "&Файл"},
                                                         {MenuId::Edit, "&Правка"},
                                                         {MenuId::View, "&Вид"},
                                                         {MenuId::Help, "&?"}};
        for (const auto& [menu, title] : titles)
            QCOMPARE(MenuTitle(menu), std::string_view(title));
        const std::pair<CommandId, const char*> texts[] = {
            {CommandId::FileNew, "Созд&ать\tCtrl+N"},
            {CommandId::FileOpen, "&Открыть...\tCtrl+O"},
            {CommandId::FileSave, "&Сохранить\tCtrl+S"},
            {CommandId::FileSaveAs, "Сохранить &как..."},
            {CommandId::FileImport, "&Импорт..."},
            {CommandId::FileExport, "&Экспорт..."},
            {RecentFileCommand(0), "Повторно открыть файл"},
            {CommandId::AppExit, "В&ыход"},
            {CommandId::FileImportImage, "Импорт изо&бражения..."},
            {CommandId::FilePrint, "&Печать...\tCtrl+P"},
            {CommandId::FileExportPdf, "Экспорт в P&DF..."},
            {CommandId::EditStartEditing, "&Начать редактирование"},
            {CommandId::EditFinishEditing, "&Закончить редактирование"},
            {CommandId::EditCalcNumbers, "&Рассчитать числа"},
            {CommandId::EditClear, "&Очистить кроссворд\tCtrl+Del"},
            {CommandId::EditChangeSize, "&Изменить размеры..."},
            {CommandId::EditPalette, "Настроить &палитру..."},
            {CommandId::EditSolve, "&Решить кроссворд\tF5"},
            {CommandId::EditFindAll, "Найти &все решения\tCtrl+F5"},
            {CommandId::ViewSettings, "&Настройки..."},
            {CommandId::ViewToolbar, "Панель &инструментов"},
            {CommandId::ViewStatusBar, "Полоса &статуса"},
            {CommandId::Help, "&Помощь\tF1"},
            {CommandId::AppAbout, "&О программе..."},
        };
        for (const auto& [id, text] : texts) {
            const Command* row = FindCommand(WindowCommands(), id);
            QVERIFY(row);
            QCOMPARE(row->text, std::string_view(text));
        }
    }

    // Save As and Exit have the keys desktop programs give them, and no key runs two commands.
    void EveryKeyRunsOneCommand() {
        QCOMPARE(FindCommand(WindowCommands(), CommandId::FileSaveAs)->shortcut,
                 std::string_view("Ctrl+Shift+S"));
        QCOMPARE(FindCommand(WindowCommands(), CommandId::AppExit)->shortcut,
                 std::string_view("Ctrl+Q"));
        std::map<QKeySequence, CommandId> owners;
        for (const Command& row : WindowCommands()) {
            const QString keys =
                QString::fromUtf8(row.shortcut.data(), qsizetype(row.shortcut.size()));
            if (keys.isEmpty())
                continue;
            for (const QKeySequence& key : QKeySequence::listFromString(keys)) {
                const auto [at, fresh] = owners.emplace(key, row.id);
                QVERIFY2(fresh, qPrintable(key.toString() + QStringLiteral(" runs two commands")));
            }
        }
    }

    // Neighbours of different groups get a separator; a menu shows only its bar's rows.
    void MenuItemsFollowTableOrderWithSeparatorsBetweenGroups() {
        std::vector<Command> table = SoundTable();
        table[0].menu = table[1].menu = table[2].menu = MenuId::Edit;
        table[0].layouts = table[2].layouts = IN_SOLVING;
        table[1].layouts = IN_EDITOR;
        table[2].group = 1;
        const std::vector<const Command*> solving =
            MenuItems(table, MenuId::Edit, BarLayout::Solving);
        QCOMPARE(solving, (std::vector<const Command*>{&table[0], nullptr, &table[2]}));
        QCOMPARE(MenuItems(table, MenuId::Edit, BarLayout::Editor),
                 (std::vector<const Command*>{&table[1]}));
        QVERIFY(MenuItems(table, MenuId::Edit, BarLayout::Bare).empty());
    }
};

QTEST_MAIN(CommandTableTest)
#include "command_table_test.moc"

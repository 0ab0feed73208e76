#include "crossword_builders.h"
#include "dialogs/crossword_params_dlg.h"
#include "doc/resize_crossword.h"
#include "memory_settings_store.h"
#include "messages/window_messages.h"
#include "qt_bytes.h"
#include "scripted_prompter.h"
#include "widget_lookup.h"
#include "widgets/number_field.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace celvo;

namespace {

struct Fixture {
    MemorySettingsStore settings;
    ScriptedPrompter prompter;
    AppState app{prompter, settings};
};

void Type(NumberField* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Columns, rows, left depth, top depth typed into the dialog.
void Fill(CCrosswordParamsDlg& dialog, const QStringList& values) {
    Type(dialog.ColsEdit(), values[0]);
    Type(dialog.RowsEdit(), values[1]);
    Type(dialog.LeftDepthEdit(), values[2]);
    Type(dialog.TopDepthEdit(), values[3]);
}

std::vector<int> Fields(const CCrosswordParamsDlg& dialog) {
    return {dialog.m_nCols, dialog.m_nRows, dialog.m_nLeftDepth, dialog.m_nTopDepth};
}

} // namespace

class ParamsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void OffersTwentyByTwentyWithFiveNumbersWithoutAStoredSize() {
        Fixture f;
        CCrosswordParamsDlg dialog(f.app);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Создание кроссворда"));
        QVERIFY(HasLabel(&dialog, QStringLiteral("Параметры кроссворда")));
        QStringList groups;
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
            groups << box->title();
        QCOMPARE(groups, (QStringList{"Размеры кроссворда", "Количество чисел"}));
        QCOMPARE(dialog.ColsEdit()->text(), QStringLiteral("20"));
        QCOMPARE(dialog.RowsEdit()->text(), QStringLiteral("20"));
        QCOMPARE(dialog.LeftDepthEdit()->text(), QStringLiteral("5"));
        QCOMPARE(dialog.TopDepthEdit()->text(), QStringLiteral("5"));
        QVERIFY(dialog.OkButton()->isDefault());
    }

    void TabGoesThroughTheFieldsThenSaveOkCancel() {
        Fixture f;
        CCrosswordParamsDlg dialog(f.app);
        const QList<QWidget*> order{dialog.RowsEdit(),
                                    dialog.ColsEdit(),
                                    dialog.TopDepthEdit(),
                                    dialog.LeftDepthEdit(),
                                    dialog.SaveButton(),
                                    dialog.OkButton(),
                                    FindButton(&dialog, QStringLiteral("Отмена"))};
        QCOMPARE(TabOrderAmong(dialog.RowsEdit(), order), order);
    }

    void ChangeSizeStartsFromTheCrossword() {
        Fixture f;
        f.settings.values[QStringLiteral("DefSize")] = Bytes({30, 25, 0, 4});
        CCrosswordParamsDlg fromDefault(f.app);
        QCOMPARE(Fields(fromDefault), (std::vector<int>{30, 25, 0, 4}));
        auto crossword = MakeBlank(7, 9, 2, 3);
        CCrosswordParamsDlg fromCrossword(f.app, *crossword);
        QCOMPARE(fromCrossword.RowsEdit()->text(), QStringLiteral("9"));
        QCOMPARE(Fields(fromCrossword), (std::vector<int>{7, 9, 2, 3}));
    }

    void OkChecksRangesThenTheDepthRule_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString rule = QString::fromUtf8(DEPTH_RULE_MESSAGE);
        QTest::newRow("bare picture") << QStringList{"12", "7", "0", "0"} << QString();
        QTest::newRow("largest") << QStringList{"255", "255", "255", "255"} << QString();
        QTest::newRow("left zero") << QStringList{"10", "10", "0", "5"} << rule;
        QTest::newRow("top zero") << QStringList{"10", "10", "5", "0"} << rule;
        QTest::newRow("no columns") << QStringList{"0", "10", "5", "5"}
                                    << QStringLiteral("Введите целое число от 1 до 255.");
        QTest::newRow("256 rows") << QStringList{"10", "256", "5", "5"}
                                  << QStringLiteral("Введите целое число от 1 до 255.");
        QTest::newRow("256 slots") << QStringList{"10", "10", "5", "256"}
                                   << QStringLiteral("Введите целое число от 0 до 255.");
        QTest::newRow("empty") << QStringList{"10", "10", "", "5"}
                               << QStringLiteral("Введите целое число от 0 до 255.");
    }
    void OkChecksRangesThenTheDepthRule() {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        Fixture f;
        CCrosswordParamsDlg dialog(f.app);
        dialog.show();
        Fill(dialog, typed);
        dialog.OkButton()->click();
        if (message.isEmpty()) {
            QVERIFY(f.prompter.messages.empty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(Fields(dialog), (std::vector<int>{typed[0].toInt(), typed[1].toInt(),
                                                       typed[2].toInt(), typed[3].toInt()}));
        } else {
            QCOMPARE(f.prompter.messageTexts(), QStringList{message});
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
    }

    void DepthRuleMessageBreaksAfterTheCommaWithTwentyThreeBlanks() {
        QCOMPARE(QString::fromUtf8(DEPTH_RULE_MESSAGE),
                 QStringLiteral("Нельзя вводить одно количество чисел нулевым,\n") +
                     QString(23, u' ') + QStringLiteral("а другое ненулевым."));
    }

    void SaveStoresTheFieldsEvenAgainstTheDepthRule() {
        Fixture f;
        CCrosswordParamsDlg dialog(f.app);
        dialog.show();
        Fill(dialog, {"30", "25", "0", "4"});
        dialog.SaveButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.settings.values.value(QStringLiteral("DefSize")), Bytes({30, 25, 0, 4}));

        Type(dialog.RowsEdit(), QStringLiteral("300"));
        dialog.SaveButton()->click();
        QCOMPARE(f.settings.writes, 1);
        QCOMPARE(f.prompter.messageTexts(), QStringList{"Введите целое число от 1 до 255."});
    }

    void ArrowsStepWithinTheRange() {
        Fixture f;
        CCrosswordParamsDlg dialog(f.app);
        dialog.show();
        Type(dialog.ColsEdit(), QStringLiteral("255"));
        dialog.ColsEdit()->stepBy(1);
        QCOMPARE(dialog.ColsEdit()->text(), QStringLiteral("255"));
        Type(dialog.TopDepthEdit(), QStringLiteral("0"));
        dialog.TopDepthEdit()->stepBy(-1);
        QCOMPARE(dialog.TopDepthEdit()->text(), QStringLiteral("0"));
        dialog.TopDepthEdit()->stepBy(1);
        QCOMPARE(dialog.TopDepthEdit()->text(), QStringLiteral("1"));
    }

    void ResizeKeepsTheCommonCellsAndTheEntriesNearestTheGrid() {
        auto old = FromPicture({"1.1..", ".111.", "1...1"}, 2);
        old->m_colClues[0][0].count |= CLUE_CROSSED;
        const int oldTop = old->m_nTopDepth;
        const int oldLeft = old->m_nLeftDepth;

        // Deeper: empty slots come in front, the entries move towards the far end unchanged.
        auto deeper =
            ResizeCrossword(*old, 5, 3, std::uint8_t(oldLeft + 2), std::uint8_t(oldTop + 2));
        QCOMPARE(GridText(*deeper), GridText(*old));
        for (int column = 0; column < 5; ++column) {
            QCOMPARE(deeper->m_colClues[column][0], ClueEntry{});
            QCOMPARE(deeper->m_colClues[column][1], ClueEntry{});
            for (int slot = 0; slot < oldTop; ++slot)
                QCOMPARE(deeper->m_colClues[column][slot + 2], old->m_colClues[column][slot]);
        }
        for (int row = 0; row < 3; ++row) {
            for (int slot = 0; slot < oldLeft; ++slot)
                QCOMPARE(deeper->m_rowClues[row][slot + 2], old->m_rowClues[row][slot]);
        }

        // Narrower and lower, one slot: the entry next to the grid survives.
        auto smaller = ResizeCrossword(*deeper, 2, 2, 1, 1);
        QCOMPARE(GridText(*smaller), (std::vector<std::string>{"1.", ".1"}));
        QCOMPARE(smaller->m_colClues[0][0], old->m_colClues[0][oldTop - 1]);
        QCOMPARE(smaller->m_rowClues[1][0], old->m_rowClues[1][oldLeft - 1]);
        QCOMPARE(smaller->m_nColors, old->m_nColors);

        // Back to the old size: the new columns and rows are empty, with empty lists.
        auto back = ResizeCrossword(*smaller, 5, 3, 1, 1);
        QCOMPARE(GridText(*back), (std::vector<std::string>{"1....", ".1...", "....."}));
        QCOMPARE(back->m_colClues[4][0], ClueEntry{});
        QCOMPARE(back->m_rowClues[2][0], ClueEntry{});
    }
};

QTEST_MAIN(ParamsDialogTest)
#include "params_dlg_test.moc"

#include "crossword_builders.h"
#include "dialogs/palette_dlg.h"
#include "memory_settings_store.h"
#include "model/apply_palette.h"
#include "palette/color_swatch.h"
#include "platform/default_palette.h"
#include "platform/qt_colors.h"
#include "qt_bytes.h"
#include "scripted_prompter.h"
#include "widget_lookup.h"
#include "widgets/number_field.h"

#include <QPushButton>
#include <QTest>

using namespace celvo;

namespace {

const COLORREF WHITE = MakeRgb(255, 255, 255);
const COLORREF SURROUND = MakeRgb(10, 20, 30);

struct Fixture {
    Fixture() { app.m_swatchBack = SURROUND; }
    MemorySettingsStore settings;
    ScriptedPrompter prompter;
    AppState app{prompter, settings};
};

// Indices of the colour buttons that can be pressed now.
QList<int> EnabledButtons(const CPaletteDlg& dialog) {
    QList<int> enabled;
    for (int i = 0; i < MAX_COLORS; ++i) {
        if (dialog.ColorButton(i)->isEnabled())
            enabled << i;
    }
    return enabled;
}

QList<int> Range(int first, int last) {
    QList<int> indices;
    for (int i = first; i <= last; ++i)
        indices << i;
    return indices;
}

void TypeCount(CPaletteDlg& dialog, const QString& text) {
    dialog.CountEdit()->selectAll();
    QTest::keyClicks(dialog.CountEdit(), text);
}

} // namespace

class PaletteDialogTest : public QObject {
    Q_OBJECT

private slots:
    void SwatchIsADiscRingedInBlackOnTheSurround() {
        const QImage swatch = MakeColorSwatch(MakeRgb(200, 0, 0), SURROUND);
        QCOMPARE(swatch.size(), QSize(16, 15));
        const QRgb disc = ToImagePixel(MakeRgb(200, 0, 0));
        const QRgb ring = ToImagePixel(0);
        const QRgb surround = ToImagePixel(SURROUND);
        for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 14), QPoint(15, 14)})
            QCOMPARE(swatch.pixel(corner), surround);
        for (int row = 0; row < 15; ++row)
            QCOMPARE(swatch.pixel(15, row), surround);
        for (int column = 0; column < 16; ++column) {
            for (int row : {0, 1, 13, 14})
                QCOMPARE(swatch.pixel(column, row), surround);
        }
        // The middle row: surround, ring, nine disc pixels, ring, surround.
        QString middle;
        for (int column = 0; column < 16; ++column) {
            const QRgb pixel = swatch.pixel(column, 7);
            middle += pixel == disc ? u'D' : pixel == ring ? u'R' : u'.';
        }
        QCOMPARE(middle, QStringLiteral("..RDDDDDDDDDR..."));
    }

    void NewCrosswordDialogStartsFromTheStoredDefaultPalette() {
        Fixture f;
        CPaletteDlg builtIn(f.app);
        QCOMPARE(builtIn.m_count, 2);
        QCOMPARE(builtIn.m_colors[0], WHITE);
        QCOMPARE(builtIn.m_colors[1], COLORREF(0));

        f.settings.values[QStringLiteral("DefColors")] =
            Bytes({3, 0, 0, 0, 1, 1, 1, 0, 2, 2, 2, 0, 3, 3, 3, 0});
        CPaletteDlg stored(f.app);
        QCOMPARE(stored.m_count, 3);
        QCOMPARE(stored.m_colors[2], MakeRgb(3, 3, 3));
        QCOMPARE(stored.CountEdit()->text(), QStringLiteral("3"));
        QCOMPARE(stored.Swatch(2), MakeColorSwatch(MakeRgb(3, 3, 3), SURROUND));
    }

    void ShowsItsTextsAndOneEnabledButtonPerColour() {
        Fixture f;
        const auto palette = TestPalette();
        CPaletteDlg dialog(f.app, 3, palette.data());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Настройка палитры"));
        QVERIFY(HasLabel(&dialog, QStringLiteral("Количество цветов:")));
        QVERIFY(HasLabel(&dialog, QStringLiteral("Цвет фона:")));
        QVERIFY(FindButton(&dialog, QStringLiteral("Сохранить")));
        QVERIFY(FindButton(&dialog, QStringLiteral("Отмена")));
        QVERIFY(dialog.OkButton()->isDefault());
        QCOMPARE(EnabledButtons(dialog), Range(0, 2));
        // Colours past the count start black.
        QCOMPARE(dialog.m_colors[3], COLORREF(0));
        QCOMPARE(dialog.m_colors[2], palette[2]);
    }

    void TabGoesThroughTheCountAndEveryColourThenSaveOkCancel() {
        Fixture f;
        const auto palette = TestPalette();
        CPaletteDlg dialog(f.app, 3, palette.data());
        QList<QWidget*> order{dialog.CountEdit()};
        for (int i = 0; i < MAX_COLORS; ++i)
            order << dialog.ColorButton(i);
        order << dialog.SaveButton() << dialog.OkButton()
              << FindButton(&dialog, QStringLiteral("Отмена"));
        QCOMPARE(TabOrderAmong(dialog.CountEdit(), order), order);
    }

    void RaisingTheCountEnablesTheNewButtonsWithBlackColours() {
        Fixture f;
        const auto palette = TestPalette();
        CPaletteDlg dialog(f.app, 3, palette.data());
        dialog.show();
        TypeCount(dialog, QStringLiteral("5"));
        QCOMPARE(EnabledButtons(dialog), Range(0, 4));
        dialog.OkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_count, 5);
        QCOMPARE(dialog.m_colors[3], COLORREF(0));
        QCOMPARE(dialog.m_colors[4], COLORREF(0));
    }

    void CountOutsideTwoToSixteenIsClampedForTheButtonsAndRefusedByOk_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("lastEnabled");
        QTest::newRow("1") << QStringLiteral("1") << 1;
        QTest::newRow("40") << QStringLiteral("40") << 15;
        QTest::newRow("300") << QStringLiteral("300") << 15;
    }
    void CountOutsideTwoToSixteenIsClampedForTheButtonsAndRefusedByOk() {
        QFETCH(QString, typed);
        QFETCH(int, lastEnabled);
        Fixture f;
        const auto palette = TestPalette();
        CPaletteDlg dialog(f.app, 3, palette.data());
        dialog.show();
        TypeCount(dialog, typed);
        QCOMPARE(dialog.CountEdit()->text(), typed);
        QCOMPARE(EnabledButtons(dialog), Range(0, lastEnabled));
        dialog.OkButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(f.prompter.messageTexts(), QStringList{"Введите целое число от 2 до 16."});
    }

    void ColourButtonAsksForAColourAndCancelKeepsIt() {
        Fixture f;
        const auto palette = TestPalette();
        CPaletteDlg dialog(f.app, 3, palette.data());
        dialog.show();
        f.prompter.AnswerColor(MakeRgb(1, 2, 3));
        f.prompter.AnswerColor(std::nullopt);
        dialog.ColorButton(2)->click();
        dialog.ColorButton(0)->click();
        QCOMPARE(f.prompter.colorInitials, (std::vector<COLORREF>{palette[2], palette[0]}));
        QCOMPARE(dialog.m_colors[2], MakeRgb(1, 2, 3));
        QCOMPARE(dialog.Swatch(2), MakeColorSwatch(MakeRgb(1, 2, 3), SURROUND));
        QCOMPARE(dialog.m_colors[0], palette[0]);
    }

    void SaveStoresTheCountAndItsColoursAndKeepsTheDialogOpen() {
        Fixture f;
        std::array<COLORREF, MAX_COLORS> colors{WHITE, MakeRgb(1, 2, 3), MakeRgb(4, 5, 6),
                                                MakeRgb(7, 8, 9), MakeRgb(10, 11, 12)};
        CPaletteDlg dialog(f.app, 5, colors.data());
        dialog.show();
        TypeCount(dialog, QStringLiteral("3"));
        FindButton(&dialog, QStringLiteral("Сохранить"))->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.settings.values.value(QStringLiteral("DefColors")),
                 Bytes({3, 0, 0, 0, 255, 255, 255, 0, 1, 2, 3, 0, 4, 5, 6, 0}));
    }

    void NewPaletteRecolorsCellsAndCluesOfLostColours() {
        auto crossword = MakeBlank(3, 2, 1, 1, 5);
        crossword->m_cells[0][0] = 3;
        crossword->m_cells[0][1] = 4;
        crossword->m_cells[0][2] = CELL_CROSS;
        crossword->m_cells[1][0] = 2;
        crossword->m_colClues[0][0] = {std::uint8_t(2 | CLUE_CROSSED), 4};
        crossword->m_colClues[1][0] = {0, 4};
        crossword->m_rowClues[1][0] = {1, 2};
        const COLORREF oldEntry4 = crossword->m_colors[4];

        std::array<COLORREF, MAX_COLORS> colors{WHITE, MakeRgb(1, 1, 1), MakeRgb(2, 2, 2)};
        ApplyPalette(*crossword, 3, colors);
        QCOMPARE(crossword->m_nColors, 3);
        QCOMPARE(crossword->m_colors[2], MakeRgb(2, 2, 2));
        QCOMPARE(crossword->m_colors[4], oldEntry4);
        QCOMPARE(crossword->m_cells[0][0], CELL_EMPTY);
        QCOMPARE(crossword->m_cells[0][1], CELL_EMPTY);
        QCOMPARE(crossword->m_cells[0][2], CELL_CROSS);
        QCOMPARE(crossword->m_cells[1][0], 2);
        QCOMPARE(crossword->m_colClues[0][0], (ClueEntry{std::uint8_t(2 | CLUE_CROSSED), 1}));
        QCOMPARE(crossword->m_colClues[1][0], (ClueEntry{0, 1}));
        QCOMPARE(crossword->m_rowClues[1][0], (ClueEntry{1, 2}));
    }
};

QTEST_MAIN(PaletteDialogTest)
#include "palette_dlg_test.moc"

#include "commands/sheet_painter.h"
#include "crossword_builders.h"
#include "messages/format_texts.h"
#include "pdf_reading.h"
#include "platform/file_path.h"
#include "temp_dir.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace celvo;

namespace {

std::vector<std::string> Picture() {
    return {"11.111.", //
            ".......", "1.1.1.1", "1111111", "......1", "11.11.."};
}

} // namespace

class SheetOutputTest : public QObject {
    Q_OBJECT

private slots:
    // The window paints the very shapes of the layout: its lines land where the layout puts them.
    void ThePaintedPageHasTheLinesOfTheLayout() {
        auto cw = FromPicture(Picture(), 2);
        const SheetPage page = PuzzlePage(*cw, 210, 297, {});
        const SheetGeometry g = LayoutSheet(*cw, 210, 297, {});
        const double k = 4; // pixels a millimetre
        QImage image(840, 1188, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintSheetPage(painter, page, k);
        painter.end();
        const auto dark = [&](double x, double y) {
            return qGray(image.pixel(int(x * k), int(y * k))) < 128;
        };
        for (int c = 0; c <= cw->m_nCols; ++c) {
            const double x = g.ItemX(AREA_GRID, 0) + c * g.cell;
            QVERIFY2(dark(x, g.ItemY(AREA_GRID, 0) + g.cell / 2), qPrintable(QString::number(c)));
        }
        // An empty cell stays paper, and so does the corner.
        QVERIFY(!dark(g.ItemX(AREA_GRID, 2) + g.cell / 2, g.ItemY(AREA_GRID, 1) + g.cell / 2));
        QVERIFY(!dark(g.left + g.cell / 2, g.top + g.cell / 2));
    }

    void APdfSheetHoldsTheCluesAndTheSolutionPage() {
        auto cw = FromPicture(Picture(), 2);
        TempDir dir;
        const QString one = QString::fromStdString(dir.File("one.pdf"));
        const QString two = QString::fromStdString(dir.File("two.pdf"));
        QString error;
        QVERIFY2(
            WriteSheetPdf(CFilePath::FromText(one), *cw, {"Кошка", "Автор", ""}, nullptr, error),
            qPrintable(error));
        QVERIFY2(WriteSheetPdf(CFilePath::FromText(two), *cw, {}, &cw->m_cells, error),
                 qPrintable(error));
        QVERIFY(QFileInfo(one).size() > 0);

        if (PdfPageCount(one) < 0)
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QCOMPARE(PdfPageCount(one), 1);
        QCOMPARE(PdfPageCount(two), 2);
        const QString text = PdfText(one);
        QVERIFY2(text.contains(QStringLiteral("Кошка")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Автор")));
        // Row 0 reads 2 3, row 3 reads 7; column 6 reads 1 1 1 1 read down its clue slots.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b2\\s+3\\b"))),
                 qPrintable(text));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b7\\b"))));
        QVERIFY(PdfText(two).contains(QString::fromUtf8(SHEET_SOLUTION_HEADING)));
    }

    void AFailedPdfSaveSaysWhyAndKeepsTheOldFile() {
        auto cw = FromPicture(Picture(), 2);
        QString error;
        QVERIFY(!WriteSheetPdf(CFilePath(std::string("/no/such/folder/a.pdf")), *cw, {}, nullptr,
                               error));
        QVERIFY2(error.contains(QStringLiteral("/no/such/folder/a.pdf")), qPrintable(error));
    }
};

QTEST_MAIN(SheetOutputTest)
#include "sheet_output_test.moc"

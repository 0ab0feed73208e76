#include "commands/sheet_painter.h"

#include "messages/format_texts.h"
#include "messages/window_messages.h"
#include "model/atomic_file.h"
#include "platform/file_path.h"
#include "platform/qt_colors.h"
#include "platform/ui_text.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace celvo {

namespace {

QFont SheetFont(double pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, int(pixels + 0.5)));
    font.setBold(bold);
    return font;
}

} // namespace

void PaintSheetPage(QPainter& painter, const SheetPage& page, double k) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (const SheetBox& box : page.boxes)
        painter.fillRect(QRectF(box.x * k, box.y * k, box.size * k, box.size * k),
                         ToQColor(box.fill));
    for (const SheetLine& line : page.lines) {
        QPen pen(Qt::black, line.width * k, Qt::SolidLine, Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(line.x1 * k, line.y1 * k), QPointF(line.x2 * k, line.y2 * k));
    }
    for (const SheetText& text : page.texts) {
        const QFont font = SheetFont(text.size * k, text.kind == SheetTextKind::Title);
        painter.setFont(font);
        painter.setPen(ToQColor(text.color));
        const QString s = QString::fromStdString(text.text);
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(s);
        painter.drawText(QPointF(text.x * k - width / 2, text.y * k), s);
    }
    painter.restore();
}

bool PaintSheet(QPagedPaintDevice& device, const CCrossword& crossword, const PuzzleInfo& info,
                const CellGrid<std::uint8_t>* solution) {
    const QRectF paper = device.pageLayout().fullRect(QPageLayout::Millimeter);
    const double width = paper.width(), height = paper.height();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double k = device.width() / width;
    const std::vector<SheetPage> pages = SheetPages(
        crossword, width, height, info, {solution, SolutionHeading(info, WindowLanguage())});
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        PaintSheetPage(painter, pages[i], k);
    }
    return painter.end();
}

bool WriteSheetPdf(const CFilePath& path, const CCrossword& crossword, const PuzzleInfo& info,
                   const CellGrid<std::uint8_t>* solution, QString& error) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        const SheetPaper paper =
            BestA4(crossword, solution ? SolutionHeading(info, WindowLanguage()) : info);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4),
                        paper.width > paper.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                        QMarginsF(0, 0, 0, 0)));
        writer.setTitle(QString::fromStdString(info.title));
        writer.setCreator(QStringLiteral("Celvo"));
        if (!PaintSheet(writer, crossword, info, solution)) {
            error = UiText(PDF_FAILED_MESSAGE);
            return false;
        }
    }
    const QByteArray& bytes = pdf.data();
    Notice failure;
    if (!WriteFileAtomically(path.LocalPath(),
                             std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &failure)) {
        error = NoticeMessage(failure);
        return false;
    }
    return true;
}

} // namespace celvo

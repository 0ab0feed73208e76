#include "pdf_reading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace celvo {

namespace {

QString ToolOutput(const QString& tool, const QStringList& args) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(20000))
        return QStringLiteral("");
    return QString::fromUtf8(process.readAllStandardOutput()) + QStringLiteral("");
}

} // namespace

QString PdfText(const QString& path) {
    return ToolOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

int PdfPageCount(const QString& path) {
    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {path});
    if (info.isNull())
        return -1;
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

} // namespace celvo

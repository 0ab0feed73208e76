#pragma once

#include <QString>

namespace celvo {

// What poppler-utils read back from a PDF file the window wrote. Both give nothing (a null
// string, -1) when the tools are not installed, so a test can skip.
QString PdfText(const QString& path);
int PdfPageCount(const QString& path);

} // namespace celvo

#pragma once

#include "formats/format_notice.h"
#include "formats/puzzle_format.h"

#include <QString>

#include <string>
#include <vector>

namespace celvo {

// The file dialogs' filters for the puzzle formats and the questions of saving a foreign file.

// "Файлы кроссвордов (*.nmg)" for the .nmg file, else the format's title with its patterns.
QString FormatFilter(const IPuzzleFormat& format);
// Open: the .nmg files first, then each format, every supported file, all files.
QString OpenFileFilter();
// Save As: the .nmg files first, then each format Celvo writes, all files.
QString SaveFileFilter();
// The format a filter of SaveFileFilter or OpenFileFilter stands for; null for the others.
const IPuzzleFormat* FormatOfFilter(const QString& filter);

// Save on a file of another format: keep it (naming what that file would be written without)
// or save as .nmg; `parts` and `nmgParts` name the file's parts each would leave out. Yes keeps the
// format, No saves as .nmg, Cancel saves nothing.
QString KeepFormatQuestion(const QString& fileName, const IPuzzleFormat& format,
                           const std::vector<FormatLoss>& dropped,
                           const std::vector<FormatLoss>& droppedByNmg,
                           const std::vector<std::string>& parts = {},
                           const std::vector<std::string>& nmgParts = {});
// Save As into a format that leaves out the picture, the solving state or parts of the file:
// Yes writes it so, No writes nothing.
QString SaveAsLosesQuestion(const QString& fileName, const IPuzzleFormat& format,
                            const std::vector<FormatLoss>& dropped,
                            const std::vector<std::string>& parts = {});
// Save on a file whose format cannot hold the crossword (or is only read): save as .nmg?
QString CannotKeepFormatQuestion(const QString& fileName, const FormatNotice& reason,
                                 const std::vector<FormatLoss>& droppedByNmg,
                                 const std::vector<std::string>& parts = {});
// The status bar's word after a file was written without something.
QString WrittenWithoutNotice(const QString& fileName, const std::vector<FormatLoss>& dropped,
                             const std::vector<std::string>& parts = {});

} // namespace celvo

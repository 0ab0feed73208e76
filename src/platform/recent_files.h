#pragma once

#include "platform/file_path.h"

#include <QStringList>

namespace celvo {

// The File menu's list of recently opened and saved crosswords.
constexpr int MAX_RECENT_FILES = 6;

// `files` with `path` moved or added to the front, at most MAX_RECENT_FILES long. Paths are
// compared as absolute, cleaned paths.
FilePathList WithRecentFile(const FilePathList& files, const CFilePath& path);
// `files` without `path`.
FilePathList WithoutRecentFile(const FilePathList& files, const CFilePath& path);

// What the menu shows for each entry: the file name alone, as desktop programs do, and the name
// with its folder where two entries would otherwise look the same.
QStringList RecentFileLabels(const FilePathList& files);

} // namespace celvo

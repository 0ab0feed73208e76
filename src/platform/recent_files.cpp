#include "platform/recent_files.h"

namespace celvo {

FilePathList WithRecentFile(const FilePathList& files, const CFilePath& path) {
    FilePathList result = WithoutRecentFile(files, path);
    result.prepend(path.Absolute());
    while (result.size() > MAX_RECENT_FILES)
        result.removeLast();
    return result;
}

FilePathList WithoutRecentFile(const FilePathList& files, const CFilePath& path) {
    const CFilePath target = path.Absolute();
    FilePathList result;
    for (const CFilePath& file : files) {
        if (file.Absolute() != target)
            result << file;
    }
    return result;
}

QStringList RecentFileLabels(const FilePathList& files) {
    QStringList names;
    for (const CFilePath& file : files)
        names << file.ShownFileName();
    QStringList labels;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Compared as shown: names that differ only in bytes that show alike look the same.
        if (names.count(names[i]) > 1)
            labels << QStringLiteral("%1 (%2)").arg(names[i], files[i].ShownFolder());
        else
            labels << names[i];
    }
    return labels;
}

} // namespace celvo

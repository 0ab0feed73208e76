#include "recent_files.h"

#include <QFileInfo>

namespace {

QString Normalised(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QStringList WithRecentFile(const QStringList& files, const QString& path) {
    QStringList result = WithoutRecentFile(files, path);
    result.prepend(Normalised(path));
    while (result.size() > MAX_RECENT_FILES)
        result.removeLast();
    return result;
}

QStringList WithoutRecentFile(const QStringList& files, const QString& path) {
    const QString target = Normalised(path);
    QStringList result;
    for (const QString& file : files) {
        if (Normalised(file) != target)
            result << file;
    }
    return result;
}

#include "platform/file_path.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace celvo {

namespace {

QByteArray CurrentFolder() {
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return QByteArray("/");
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
}

bool EntryExists(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// The entry of `folder` shown as `name`, when exactly one is; else empty.
QByteArray UniqueEntryShownAs(const QByteArray& folder, const QString& name) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(
        ::opendir(folder.isEmpty() ? "." : folder.constData()), ::closedir);
    if (!dir)
        return QByteArray();
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray entryName(entry->d_name);
        if (QFile::decodeName(entryName) == name) {
            found = entryName;
            ++matches;
        }
    }
    return matches == 1 ? found : QByteArray();
}

} // namespace

CFilePath CFilePath::FromText(const QString& text) {
    return CFilePath(QFile::encodeName(text));
}

QString CFilePath::Shown() const {
    return QFile::decodeName(m_bytes);
}

QString CFilePath::ShownFileName() const {
    return QFile::decodeName(FileName());
}

QString CFilePath::ShownFolder() const {
    const qsizetype slash = m_bytes.lastIndexOf('/');
    if (slash < 0)
        return QString();
    return QFile::decodeName(slash == 0 ? QByteArray("/") : m_bytes.left(slash));
}

QByteArray CFilePath::FileName() const {
    return m_bytes.mid(m_bytes.lastIndexOf('/') + 1);
}

QByteArray CFilePath::Suffix() const {
    const QByteArray name = FileName();
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QByteArray() : name.mid(dot + 1);
}

CFilePath CFilePath::Absolute() const {
    if (m_bytes.isEmpty())
        return *this;
    const QByteArray full = m_bytes.startsWith('/') ? m_bytes : CurrentFolder() + '/' + m_bytes;
    QList<QByteArray> parts;
    for (const QByteArray& part : full.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts << part;
    }
    return CFilePath('/' + parts.join('/'));
}

bool CFilePath::Exists() const {
    struct stat status {};
    return !m_bytes.isEmpty() && ::stat(m_bytes.constData(), &status) == 0;
}

bool CFilePath::IsWritable() const {
    return !m_bytes.isEmpty() && ::access(m_bytes.constData(), W_OK) == 0;
}

CFilePath PathFromDialog(const QString& shown) {
    const QByteArray encoded = QFile::encodeName(shown);
    if (encoded.isEmpty() || EntryExists(encoded))
        return CFilePath(encoded);
    const QStringList parts = shown.split(u'/');
    QByteArray path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (i > 0)
            path += '/';
        if (part.isEmpty() || part == u'.' || part == QStringLiteral(".."))
            path += QFile::encodeName(part);
        else if (const QByteArray asIs = path + QFile::encodeName(part); EntryExists(asIs))
            path = asIs;
        else if (const QByteArray entry = UniqueEntryShownAs(path, part); !entry.isEmpty())
            path += entry;
        else
            path += QFile::encodeName(part);
    }
    return CFilePath(path);
}

} // namespace celvo

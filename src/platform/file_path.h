#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>

namespace celvo {

// A file's path exactly as the system names it: bytes, whatever their encoding. Qt turns bytes
// that are not UTF-8 into replacement characters on the way to a QString, and such a string no
// longer names the file; so the window keeps every path it is given (command line, recent list,
// drop, dialog) as bytes, hands those bytes to the file operations and makes text of them only
// to show them.
class CFilePath {
public:
    CFilePath() = default;
    explicit CFilePath(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    explicit CFilePath(const std::string& bytes) : m_bytes(bytes.data(), qsizetype(bytes.size())) {}
    // A path given as text (typed, or named by a test): the system's encoding of it.
    static CFilePath FromText(const QString& text);

    const QByteArray& Bytes() const { return m_bytes; }
    // The bytes for the core's file functions.
    std::string LocalPath() const { return m_bytes.toStdString(); }
    bool IsEmpty() const { return m_bytes.isEmpty(); }

    // Readable forms; bytes that are no text show as replacement characters.
    QString Shown() const;
    QString ShownFileName() const;
    QString ShownFolder() const;

    // The last component (everything after the last '/').
    QByteArray FileName() const;
    // The file name's part after its last '.', empty when there is none.
    QByteArray Suffix() const;
    // The path made absolute against the current folder, with "." and ".." and doubled
    // separators taken out by the text alone (symbolic links are not followed).
    CFilePath Absolute() const;
    CFilePath WithAppended(const QByteArray& tail) const { return CFilePath(m_bytes + tail); }

    // A file exists under this name (a symbolic link is followed to it).
    bool Exists() const;
    bool IsWritable() const;

    friend bool operator==(const CFilePath&, const CFilePath&) = default;

private:
    QByteArray m_bytes;
};

using FilePathList = QList<CFilePath>;

// The file a file dialog means by the text it returned. A dialog shows names that are not UTF-8
// with replacement characters and returns that text, which names no file; each component that
// does not exist as encoded is looked up among its folder's entries by how it is shown. A
// component that matches no entry, or more than one (names that differ only in bytes that show
// alike), stays as encoded, so the file operation that follows fails with the system's reason
// rather than touching another file. Empty text gives an empty path.
CFilePath PathFromDialog(const QString& shown);

} // namespace celvo

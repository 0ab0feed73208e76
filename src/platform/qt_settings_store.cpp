#include "platform/qt_settings_store.h"

#include "platform/recent_files.h"
#include "platform/stored_settings.h"

#include <QFile>

namespace celvo {

namespace {

const QString SETTINGS_GROUP = QString::fromLatin1(stored_settings::VALUES_GROUP);
const QString RECENT_GROUP = QString::fromLatin1(stored_settings::RECENT_GROUP);

QString RecentKey(int index) {
    return QString::fromLatin1(stored_settings::RECENT_KEY_PREFIX) + QString::number(index + 1);
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope,
                 QString::fromLatin1(stored_settings::ORGANISATION),
                 QString::fromLatin1(stored_settings::APPLICATION)) {}

std::optional<QByteArray> QtSettingsStore::ReadBinary(const QString& name) const {
    m_settings.beginGroup(SETTINGS_GROUP);
    const QVariant value = m_settings.value(name);
    m_settings.endGroup();
    // A value someone typed into the file by hand reads back as text: not ours, so ignored.
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

void QtSettingsStore::WriteBinary(const QString& name, const QByteArray& value) {
    m_settings.beginGroup(SETTINGS_GROUP);
    m_settings.setValue(name, value);
    m_settings.endGroup();
    m_settings.sync();
}

FilePathList QtSettingsStore::RecentFiles() const {
    FilePathList files;
    m_settings.beginGroup(RECENT_GROUP);
    for (int i = 0; i < MAX_RECENT_FILES; ++i) {
        const QVariant value = m_settings.value(RecentKey(i));
        const CFilePath file = value.typeId() == QMetaType::QByteArray
                                   ? CFilePath(value.toByteArray())
                                   : CFilePath::FromText(value.toString());
        if (!file.IsEmpty())
            files << file;
    }
    m_settings.endGroup();
    return files;
}

void QtSettingsStore::SetRecentFiles(const FilePathList& files) {
    m_settings.beginGroup(RECENT_GROUP);
    for (int i = 0; i < MAX_RECENT_FILES; ++i) {
        if (i >= files.size()) {
            m_settings.remove(RecentKey(i));
            continue;
        }
        // Text keeps the file readable and as earlier versions wrote it; a name that is no
        // UTF-8 would not survive text, so it is stored as its bytes.
        const QByteArray& bytes = files[i].Bytes();
        const QString text = files[i].Shown();
        if (QFile::encodeName(text) == bytes)
            m_settings.setValue(RecentKey(i), text);
        else
            m_settings.setValue(RecentKey(i), bytes);
    }
    m_settings.endGroup();
    m_settings.sync();
}

} // namespace celvo

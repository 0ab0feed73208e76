#pragma once

#include "platform/settings_store.h"

#include <QSettings>

namespace celvo {

// QSettings in an INI file of the user: organisation "Varto Incorporation", application "Celvo".
// The binary values live in the group "Settings", the recent files in "Recent File List" as
// File1..File6: as text where the path is UTF-8, as bytes where it is not.
class QtSettingsStore : public ISettingsStore {
public:
    QtSettingsStore();

    std::optional<QByteArray> ReadBinary(const QString& name) const override;
    void WriteBinary(const QString& name, const QByteArray& value) override;
    FilePathList RecentFiles() const override;
    void SetRecentFiles(const FilePathList& files) override;

    // The INI file's path, for the README and the tests.
    QString FileName() const { return m_settings.fileName(); }

private:
    mutable QSettings m_settings;
};

} // namespace celvo

#pragma once

#include "platform/file_path.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace celvo {

// The program's persistent settings: binary values ("Options", "DefSize", "DefColors") kept with
// their exact byte layouts, and the recent-file list. The Qt implementation is QSettings (INI,
// user scope, organisation "Varto Incorporation", application "Celvo", group "Settings"); tests
// use an in-memory store. A failed write is silent.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // nullopt when the value is missing or not stored as bytes.
    virtual std::optional<QByteArray> ReadBinary(const QString& name) const = 0;
    virtual void WriteBinary(const QString& name, const QByteArray& value) = 0;

    // Most recent first, at most 6 entries, each as the system's bytes.
    virtual FilePathList RecentFiles() const = 0;
    virtual void SetRecentFiles(const FilePathList& files) = 0;
};

} // namespace celvo

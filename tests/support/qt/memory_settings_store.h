#pragma once

#include "platform/settings_store.h"

#include <QMap>

namespace celvo {

// Settings kept in memory for one test; `writes` counts WriteBinary calls so a test can tell
// "stored the same bytes" from "stored nothing".
class MemorySettingsStore : public ISettingsStore {
public:
    std::optional<QByteArray> ReadBinary(const QString& name) const override {
        auto it = values.find(name);
        if (it == values.end())
            return std::nullopt;
        return *it;
    }
    void WriteBinary(const QString& name, const QByteArray& value) override {
        values[name] = value;
        ++writes;
    }
    FilePathList RecentFiles() const override { return recent; }
    void SetRecentFiles(const FilePathList& files) override { recent = files; }

    QMap<QString, QByteArray> values;
    FilePathList recent;
    int writes = 0;
};

} // namespace celvo

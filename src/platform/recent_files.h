#pragma once

#include <QString>
#include <QStringList>

// The File menu's list of recently opened and saved crosswords.
constexpr int MAX_RECENT_FILES = 6;

// `files` with `path` moved or added to the front, at most MAX_RECENT_FILES long. Paths are
// compared as absolute, cleaned paths.
QStringList WithRecentFile(const QStringList& files, const QString& path);
// `files` without `path`.
QStringList WithoutRecentFile(const QStringList& files, const QString& path);

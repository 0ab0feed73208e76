#pragma once

#include "platform/file_path.h"

#include <QTest>

#include <initializer_list>
#include <string>

namespace celvo {

// Paths as the tests write them: std::string bytes from TempDir, any encoding.
inline CFilePath Path(const std::string& bytes) {
    return CFilePath(bytes);
}
inline FilePathList Paths(std::initializer_list<std::string> paths) {
    FilePathList list;
    for (const std::string& path : paths)
        list << CFilePath(path);
    return list;
}

// So QCOMPARE shows the path when it differs.
inline char* toString(const CFilePath& path) {
    return QTest::toString(path.Bytes());
}

} // namespace celvo

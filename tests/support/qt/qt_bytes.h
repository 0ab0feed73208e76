#pragma once

#include <QByteArray>

#include <initializer_list>

namespace celvo {

// A stored value written as its bytes, e.g. Bytes({20, 20, 5, 5}).
inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

} // namespace celvo

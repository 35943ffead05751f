#pragma once

#include "model/preview/JpegFrame.h"

#include <QByteArray>
#include <QList>
#include <initializer_list>

namespace quon::test::jpeg {

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out += char(value);
    return out;
}

inline QByteArray word(int value)
{
    return bytes({value >> 8, value & 0xFF});
}

inline QByteArray segment(int code, const QByteArray& payload)
{
    return bytes({0xFF, code}) + word(int(payload.size()) + 2) + payload;
}

// A JPEG's headers up to its first scan: a frame of `code` with the components'
// sampling factors, and a first scan over the first `scanned` of them.
inline QByteArray headers(int code, int width, int height, const QList<JpegFrame::Component>& components, int scanned)
{
    QByteArray frame = QByteArray(1, 8) + word(height) + word(width) + char(components.size());
    QByteArray scan(1, char(scanned));
    for (int i = 0; i < components.size(); ++i) {
        frame += bytes({i + 1, components[i].horizontal << 4 | components[i].vertical, 0});
        if (i < scanned)
            scan += bytes({i + 1, 0});
    }
    scan += bytes({0, 63, 0});
    return "\xFF\xD8" + segment(0xE0, "JFIF" + QByteArray(10, '\0')) + segment(0xDB, QByteArray(65, '\1'))
        + segment(code, frame) + segment(0xC4, QByteArray(20, '\2')) + segment(0xDA, scan) + QByteArray(16, '\x55');
}

} // namespace quon::test::jpeg

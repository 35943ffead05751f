#pragma once

#include <QDebug>
#include <QRectF>
#include <string>

namespace quon::test {

// A rectangle as Qt prints it, so a failed comparison shows both.
inline std::string rectText(const QRectF& rect)
{
    QString out;
    QDebug(&out) << rect;
    return out.toStdString();
}

} // namespace quon::test

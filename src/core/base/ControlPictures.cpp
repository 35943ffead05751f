/*
 * Replaces each control character with one visible UTF-16 unit, so the text shown has the same
 * length as the name it stands for.
 */
#include "core/base/ControlPictures.h"

#include <algorithm>

namespace quon::ControlPictures {

namespace {

constexpr char16_t newlinePicture = 0x2424;

bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QChar picture(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\n' || u == 0x85 || u == 0x2028 || u == 0x2029)
        return QChar(newlinePicture);
    if (u == 0x7F)
        return QChar(char16_t(0x2421));
    // `isControl` has let only units below 0x20 come this far, so a tab (0x09) becomes 0x2409.
    return QChar(char16_t(0x2400 + u));
}

} // namespace

QString shown(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString result = text;
    for (QChar& c : result) {
        if (isControl(c))
            c = picture(c);
    }
    return result;
}

} // namespace quon::ControlPictures

/*
 * Turns colours into hex text and back, and tells light colours from dark. hexString and isLight
 * both go through inSrgb first, so colours given as HSV or CMYK are measured by their RGB values.
 * The functions keep no state.
 */
#include "model/settings/ColorText.h"

#include <cmath>

namespace quon::ColorText {

namespace {

bool isTrimmedSpace(QChar c)
{
    // White space without the line breaks.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QColor inSrgb(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return rgb.isValid() ? rgb : color;
}

// Maps 0 to 1 onto 0 to 255: 0.5 gives 127.5, which rounds up to 128, or 80 in hex.
int component(float value)
{
    if (value <= 0)
        return 0;
    return static_cast<int>(std::floor(std::min(value, 1.0f) * 255.0 + 0.5));
}

} // namespace

std::optional<QColor> fromHex(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedSpace(text.at(end - 1)))
        --end;
    QStringView digits = QStringView(text).mid(begin, end - begin);
    if (digits.startsWith(u'#'))
        digits = digits.mid(1);
    if (digits.size() != 6)
        return std::nullopt;
    // Checked by hand because toUInt would also accept a sign or a 0x prefix, as in "+12345" or
    // "0x1234".
    for (QChar c : digits) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return std::nullopt;
    }
    // Six checked digits always fit: 1E5FAF splits into 30, 95 and 175.
    const uint value = digits.toUInt(nullptr, 16);
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

QString hexString(const QColor& color)
{
    const QColor rgb = inSrgb(color);
    return QStringLiteral("#%1%2%3")
        .arg(component(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool isLight(const QColor& color)
{
    const QColor rgb = inSrgb(color);
    // QColor keeps 16-bit components, so an exact 0.5 comes back a hair above it.
    constexpr double quantum = 1.0 / 65535;
    // A grey of 0.5 is held as 32768 / 65535, about 0.500008, which stays below the limit of about
    // 0.500015 and so is not light.
    return 0.2126 * rgb.redF() + 0.7152 * rgb.greenF() + 0.0722 * rgb.blueF() > 0.5 + quantum;
}

} // namespace quon::ColorText

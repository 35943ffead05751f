#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The text form of user colours ("#" and six upper-case hex digits, sRGB, no
// alpha) and the lightness test that picks dark or light drawing on them.
namespace quon::ColorText {

// Trims spaces at both ends (not line breaks), drops one leading "#", and then
// needs exactly six hexadecimal digits: "#1e5faf" and " 1E5FAF " read, "#FFF",
// "##1E5FAF" and "#1E5FAG" do not.
std::optional<QColor> fromHex(const QString& text);
// "#RRGGBB" of the colour in sRGB; components clamped, halves rounded up.
QString hexString(const QColor& color);
// Luminance 0.2126 R + 0.7152 G + 0.0722 B strictly above 0.5.
bool isLight(const QColor& color);

} // namespace quon::ColorText

#pragma once

#include <QByteArray>

namespace quon::test {

// A settings file cut off at 700 KB, as a full disk or a crash leaves one: two
// members that still read ("listFontSize" 14, "leftPath" "/srv/left"), then
// padding members, the last one cut in its middle.
QByteArray truncatedSettings();

} // namespace quon::test

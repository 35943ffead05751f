/*
 * Appends padding until the text passes 800 KB, then keeps 700 KB, so the cut falls in the
 * padding.
 */
#include "support/SettingsFixtures.h"

namespace quon::test {

QByteArray truncatedSettings()
{
    QByteArray json = R"({"listFontSize": 14, "leftPath": "/srv/left", )";
    for (int n = 0; json.size() < 800 * 1024; ++n)
        json.append("\"padding").append(QByteArray::number(n)).append("\": \"").append(1000, 'p').append("\", ");
    return json.left(700 * 1024);
}

} // namespace quon::test

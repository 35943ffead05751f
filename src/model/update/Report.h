#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

namespace quon::UpdateCheck {

// What a check tells the website. Country and city stay empty: whether a newer
// release exists needs neither, and every start would tell where the user lives.
struct Report {
    QString version;
    QString language;
    QString country;
    QString city;

    bool operator==(const Report&) const = default;

    // The running version in the interface language in use.
    static Report current();
    // One compact JSON object of the four members.
    QByteArray toJson() const;
};

// The running version, "0" when the program has none.
QString currentVersion();

// The site's report endpoint and its static release feed.
QUrl endpoint();
QUrl feed();

} // namespace quon::UpdateCheck

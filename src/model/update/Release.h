#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QUrl>
#include <optional>

namespace quon::UpdateCheck {

// The newest release as the website describes it, in the reply to the report
// or in the feed file.
struct Release {
    QString version;
    // The download page: always an https address on the website's own host.
    QUrl url;
    // Decoded for its type, never shown: it names macOS versions.
    std::optional<QString> minimumSystem;
    // Release notes by language code.
    std::optional<QHash<QString, QString>> notes;

    bool operator==(const Release&) const = default;

    // The notes for `language` (pt-BR), else its language alone (pt), else English.
    std::optional<QString> notesFor(const QString& language) const;

    // Reads a release description; throws UpdateError (document) when a member
    // is missing or of the wrong type, the version is longer than 40 characters,
    // or the address leads anywhere but to https on the website's host.
    static Release decode(QByteArrayView json);
};

// Whether `address` may be opened as a release's download page.
bool isOnWebsite(const QUrl& address);

} // namespace quon::UpdateCheck

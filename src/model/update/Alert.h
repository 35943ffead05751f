#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

namespace quon::UpdateCheck {

struct Release;

// One of the check's three alerts, as its view shows it. Every text is plain
// text: a version or notes from the website that look like markup are shown as written.
struct Alert {
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)

public:
    enum class Kind {
        newer, // offers "Download" (the default) and "Later"
        upToDate, // one button
        failed, // a warning, one button
    };

    Kind kind = Kind::upToDate;
    QString message;
    QString informative;

    bool operator==(const Alert&) const = default;

    // The alert for `release`, seen by a user of `language` running `version`.
    static Alert about(const Release& release, const QString& version, const QString& language);
    // The alert of a failed check, `reason` after a blank line.
    static Alert failure(const QString& reason);
};

// The longest notes an alert shows; longer ones are cut and end in "…".
constexpr qsizetype longestNotes = 4000;

} // namespace quon::UpdateCheck

#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QUuid>

namespace quon {

// The question before files are opened that would run rather than open: a
// program with an execute bit, or a desktop launcher. Shown as the tab's alert.
struct LaunchRequest {
    Q_DECLARE_TR_FUNCTIONS(LaunchRequest)

public:
    QUuid id = QUuid::createUuid();
    QStringList paths; // the files that would run, in order

    bool operator==(const LaunchRequest&) const = default;

    // Whether opening `path` with its default application would run it.
    static bool launches(const QString& path);

    QString title() const;
    QString message() const;
    // The confirming button's label.
    QString verb() const;
};

} // namespace quon

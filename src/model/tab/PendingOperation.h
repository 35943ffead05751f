#pragma once

#include "core/fs/VirtualPath.h"
#include "model/ops/FileAction.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <optional>

namespace quon {

// A copy, move or delete waiting for the user's confirmation, with the texts
// of the alert or sheet that asks.
struct PendingOperation {
    Q_DECLARE_TR_FUNCTIONS(PendingOperation)

public:
    FileAction action = FileAction::trash;
    QList<VirtualPath> sources;
    std::optional<VirtualPath> destination;
    bool permanent = false; // deleted without going through the Trash

    QString title() const;
    // The confirming button's label.
    QString verb() const;
    QString message() const;
    // The display text of every source, in order.
    QStringList items() const;
    // The single item's name, or the number of items.
    QString subject() const;

    friend bool operator==(const PendingOperation&, const PendingOperation&) = default;

private:
    enum class Place { local, remote, archive };
    Place firstPlace() const;
};

} // namespace quon

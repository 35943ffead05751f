#pragma once

#include "core/sql/ConnectionProfile.h"
#include "core/sql/TableInfo.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUuid>
#include <memory>
#include <variant>

namespace quon {

class DatabaseSession;

// A removal that waits for the user's yes: a saved connection (its entry and
// its keyring password, nothing on the server), or tables and views dropped
// on the server through the session that listed them. It words its own alert.
struct PendingRemoval {
    Q_DECLARE_TR_FUNCTIONS(PendingRemoval)

public:
    struct Tables {
        QList<TableInfo> entries; // in row order, the order they are dropped in
        std::shared_ptr<DatabaseSession> session;
    };
    QUuid id; // new for every request: the alert shows by it
    std::variant<ConnectionProfile, Tables> what;

    QString title() const;
    QString message() const;
    // The destructive button's label.
    QString verb() const;

    // What a list of tables and views is, by its count and its views.
    enum class Mix { oneTable, oneView, tables, views, tablesAndViews };
    static Mix mixOf(const QList<TableInfo>& entries);
};

} // namespace quon

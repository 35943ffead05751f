#pragma once

#include "core/sql/ConnectionProfile.h"
#include "core/sql/DatabaseInfo.h"
#include "core/sql/TableInfo.h"

#include <QString>
#include <QUuid>
#include <variant>

namespace quon {

// What the SQL navigator lists: the saved connections, the databases of one
// connection, or the tables of one database. A level names its profile by id
// only, so an edit of the profile keeps the level.
struct NavigatorLevel {
    enum class Kind { connections, databases, tables };

    Kind kind = Kind::connections;
    QUuid profile; // null at the connections
    QString database; // set at the tables only

    static NavigatorLevel connections() { return {}; }
    static NavigatorLevel databases(const QUuid& profile) { return {Kind::databases, profile, {}}; }
    static NavigatorLevel tables(const QUuid& profile, const QString& database)
    {
        return {Kind::tables, profile, database};
    }

    bool operator==(const NavigatorLevel&) const = default;
};

// The ".." row that leads one level up.
struct UpRow {
    bool operator==(const UpRow&) const = default;
};

// One row of the navigator.
using NavigatorItem = std::variant<ConnectionProfile, DatabaseInfo, TableInfo, UpRow>;

} // namespace quon

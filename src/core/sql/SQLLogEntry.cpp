#include "core/sql/SQLLogEntry.h"

#include <QCoreApplication>

namespace quon {

SQLLogEntry::SQLLogEntry(QDateTime date, Kind kind, QString connection, std::optional<QString> database, QString sql,
    double duration, std::optional<QString> outcome, std::optional<QString> error)
    : id(QUuid::createUuid()), date(std::move(date)), kind(kind), connection(std::move(connection)),
      database(std::move(database)), sql(std::move(sql)), duration(duration), outcome(std::move(outcome)),
      error(std::move(error))
{
}

QString SQLLogEntry::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::browse:
        return QStringLiteral("browse");
    case Kind::change:
        return QStringLiteral("change");
    case Kind::editor:
        return QStringLiteral("editor");
    case Kind::catalog:
        return QStringLiteral("catalog");
    }
    return {};
}

std::optional<SQLLogEntry::Kind> SQLLogEntry::kindFromRaw(const QString& raw)
{
    for (Kind kind : allKinds) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

QString SQLLogEntry::title(Kind kind)
{
    switch (kind) {
    case Kind::browse:
        //: Kind of a statement in the query history: reading a table's rows.
        return QCoreApplication::translate("SQLLogEntry", "Browse");
    case Kind::change:
        //: Kind of a statement in the query history: an edit, deletion or drop.
        return QCoreApplication::translate("SQLLogEntry", "Change");
    case Kind::editor:
        return QStringLiteral("SQL"); // the same word in every language
    case Kind::catalog:
        //: Kind of a statement in the query history: listing databases, tables or columns.
        return QCoreApplication::translate("SQLLogEntry", "Catalog");
    }
    return {};
}

QString SQLLogEntry::describe(const QList<SQLResult>& results)
{
    //: Outcome of a statement in the query history that gave nothing to count.
    const QString done = QCoreApplication::translate("SQLLogEntry", "Done");
    if (results.isEmpty())
        return done;
    for (auto result = results.crbegin(); result != results.crend(); ++result) {
        if (result->hasRows()) {
            const qsizetype rows = result->rows.size();
            if (rows == 1)
                //: Outcome of a query in the query history.
                return QCoreApplication::translate("SQLLogEntry", "1 row");
            //: Outcome of a query in the query history; %1 is the number of rows, 0 too.
            return QCoreApplication::translate("SQLLogEntry", "%1 rows").arg(rows);
        }
    }
    const std::optional<qint64> affected = results.last().affectedRows;
    if (!affected)
        return done;
    if (*affected == 1)
        //: Outcome of a changing statement in the query history.
        return QCoreApplication::translate("SQLLogEntry", "1 row affected");
    //: Outcome of a changing statement in the query history; %1 is the number of rows, 0 too.
    return QCoreApplication::translate("SQLLogEntry", "%1 rows affected").arg(*affected);
}

} // namespace quon

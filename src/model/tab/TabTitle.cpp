/*
 * Builds the short texts that name a tab, from a folder path or from the state of a SQL
 * connection.
 */
#include "model/tab/TabTitle.h"

#include "model/sql/SQLModel.h"

namespace quon::TabTitle {

QString abbreviatingHome(const QString& path, const QString& home)
{
    if (home.isEmpty() || home == u"/")
        return path;
    if (path == home)
        return QStringLiteral("~");
    // The character after the home must be a slash: with home /home/u, /home/u/x becomes ~/x but
    // /home/u2 stays whole. The size test keeps that index in range.
    if (path.startsWith(home) && path.size() > home.size() && path[home.size()] == u'/')
        return u'~' + path.mid(home.size());
    return path;
}

QString ofSQL(const SQLModel* sql)
{
    const std::optional<ConnectionProfile> profile = sql ? sql->currentProfile() : std::nullopt;
    if (!profile)
        return QStringLiteral("SQL");
    QStringList parts {profile->name};
    if (sql->level().kind == SQLModel::Level::Kind::tables && profile->driver != DatabaseDriver::sqlite)
        parts.append(sql->level().database);
    // Other kinds of selected item add nothing to the title.
    if (const SQLModel::Item* item = sql->selectedItem(); item && std::holds_alternative<TableInfo>(*item))
        parts.append(SQLDialect(profile->driver).displayName(std::get<TableInfo>(*item).ref));
    return parts.join(QStringLiteral(" — "));
}

} // namespace quon::TabTitle

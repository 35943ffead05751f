#include "model/sql/PendingRemoval.h"

#include <QLocale>

namespace quon {

namespace {

// The alert names this many tables and hints at the rest.
constexpr qsizetype namesListed = 12;

QString count(qsizetype n)
{
    return QLocale().toString(qint64(n));
}

} // namespace

PendingRemoval::Mix PendingRemoval::mixOf(const QList<TableInfo>& entries)
{
    const auto views = std::count_if(
        entries.begin(), entries.end(), [](const TableInfo& table) { return table.kind == TableInfo::Kind::view; });
    if (entries.size() == 1)
        return views == 1 ? Mix::oneView : Mix::oneTable;
    if (views == 0)
        return Mix::tables;
    return views == entries.size() ? Mix::views : Mix::tablesAndViews;
}

QString PendingRemoval::title() const
{
    if (const auto* profile = std::get_if<ConnectionProfile>(&what))
        //: Title of the question before a saved SQL connection is removed; %1 is its name
        return tr("Remove the connection \u201C%1\u201D?").arg(profile->name);
    const QList<TableInfo>& entries = std::get<Tables>(what).entries;
    switch (mixOf(entries)) {
    case Mix::oneView:
        //: Title of the question before a view is dropped on the server; %1 is its name
        return tr("Drop the view \u201C%1\u201D?").arg(entries.first().ref.name);
    case Mix::oneTable:
        //: Title of the question before a table is dropped on the server; %1 is its name
        return tr("Drop the table \u201C%1\u201D?").arg(entries.first().ref.name);
    case Mix::views:
        //: Title of the question before several views are dropped; %1 is their count
        return tr("Drop %1 views?").arg(count(entries.size()));
    case Mix::tablesAndViews:
        //: Title of the question before tables and views are dropped together; %1 is their count
        return tr("Drop %1 tables and views?").arg(count(entries.size()));
    case Mix::tables:
        break;
    }
    //: Title of the question before several tables are dropped; %1 is their count
    return tr("Drop %1 tables?").arg(count(entries.size()));
}

QString PendingRemoval::message() const
{
    if (std::holds_alternative<ConnectionProfile>(what))
        //: Message of the question before a saved SQL connection is removed
        return tr("Only the entry in this list and its password in the keyring go; nothing on the server changes.");
    const QList<TableInfo>& entries = std::get<Tables>(what).entries;
    const Mix mix = mixOf(entries);
    QString sentence;
    if (mix == Mix::oneView || mix == Mix::views)
        //: Message of the question before views are dropped
        sentence = tr("DROP VIEW on the server. The data shown stays where it is.");
    else if (entries.size() == 1)
        //: Message of the question before one table is dropped
        sentence = tr("DROP TABLE on the server: the table and every row in it are gone for good. There is no undo.");
    else
        //: Message of the question before several tables are dropped
        sentence
            = tr("DROP TABLE on the server: the tables and every row in them are gone for good. There is no undo.");
    if (entries.size() < 2)
        return sentence;
    QStringList names;
    for (const TableInfo& table : entries.first(std::min(entries.size(), namesListed)))
        names.append(table.ref.name);
    QString list = names.join(u", ");
    if (entries.size() > namesListed)
        list += u", \u2026";
    return list + u"\n\n" + sentence;
}

QString PendingRemoval::verb() const
{
    if (std::holds_alternative<ConnectionProfile>(what))
        //: Button that removes a saved SQL connection
        return tr("Remove");
    switch (mixOf(std::get<Tables>(what).entries)) {
    case Mix::oneTable:
        //: Button that drops one table on the server
        return tr("Drop Table");
    case Mix::oneView:
        //: Button that drops one view on the server
        return tr("Drop View");
    case Mix::tables:
        //: Button that drops several tables on the server
        return tr("Drop Tables");
    case Mix::views:
        //: Button that drops several views on the server
        return tr("Drop Views");
    case Mix::tablesAndViews:
        break;
    }
    //: Button that drops tables and views on the server
    return tr("Drop Tables And Views");
}

} // namespace quon

#include "model/settings/FileTableColumns.h"

#include <algorithm>

namespace quon {

namespace {

bool hasId(const QList<FileTableColumns::ColumnSpec>& specs, const QString& id)
{
    return std::any_of(specs.begin(), specs.end(), [&](const auto& spec) { return spec.id == id; });
}

} // namespace

// The disambiguations keep the file list's words apart from the SQL navigator's,
// which name other things.
const QList<FileTableColumns::ColumnSpec>& FileTableColumns::columns()
{
    static const QList<ColumnSpec> specs = [] {
        //: Column header in the file list
        const QString name = tr("Name", "file list");
        //: Column header in the file list, over both the exact and the short size
        const QString size = tr("Size", "file list");
        //: Column header in the file list: date and time together
        const QString modified = tr("Modified", "file list");
        //: Column header in the file list
        const QString date = tr("Date", "file list");
        //: Column header in the file list
        const QString time = tr("Time", "file list");
        //: Column header in the file list: the permission bits, as "rwxr-xr-x"
        const QString mode = tr("Permissions", "file list");
        //: Column header in the file list: the user who owns the file
        const QString owner = tr("Owner", "file list");
        //: Column header in the file list: the group that owns the file
        const QString group = tr("Group", "file list");
        return QList<ColumnSpec> {
            {QStringLiteral("name"), name, name, 300, EntrySort::name, true},
            //: File list column, in the header's menu: the size in bytes
            {QStringLiteral("size"), size, tr("Size (bytes)"), 110, EntrySort::size, true},
            //: File list column, in the header's menu: the size as "1.2 MB"
            {QStringLiteral("shortSize"), size, tr("Size (short)"), 80, EntrySort::size, true},
            {QStringLiteral("modified"), modified, modified, 150, EntrySort::modified, false},
            {QStringLiteral("date"), date, date, 95, EntrySort::modified, true},
            {QStringLiteral("time"), time, time, 75, EntrySort::modified, true},
            {QStringLiteral("mode"), mode, mode, 120, EntrySort::mode, true},
            {QStringLiteral("owner"), owner, owner, 90, EntrySort::owner, true},
            {QStringLiteral("group"), group, group, 90, EntrySort::owner, true},
        };
    }();
    return specs;
}

const QList<FileTableColumns::ColumnSpec>& FileTableColumns::sqlColumns()
{
    static const QList<ColumnSpec> specs = [] {
        //: Column header in the SQL navigator
        const QString name = tr("Name", "SQL navigator");
        //: Column header in the SQL navigator
        const QString size = tr("Size", "SQL navigator");
        //: Column header in the SQL navigator
        const QString modified = tr("Modified", "SQL navigator");
        //: Column header in the SQL navigator
        const QString mode = tr("Mode", "SQL navigator");
        //: Column header in the SQL navigator
        const QString owner = tr("Owner", "SQL navigator");
        return QList<ColumnSpec> {
            {QStringLiteral("name"), name, name, 300, EntrySort::name, true},
            {QStringLiteral("size"), size, size, 110, EntrySort::size, true},
            {QStringLiteral("modified"), modified, modified, 150, EntrySort::modified, true},
            {QStringLiteral("mode"), mode, mode, 120, EntrySort::mode, true},
            {QStringLiteral("owner"), owner, owner, 130, EntrySort::owner, true},
        };
    }();
    return specs;
}

QSet<QString> FileTableColumns::defaultHiddenColumns()
{
    return {QStringLiteral("shortSize")};
}

std::optional<EntrySort> FileTableColumns::sortEntryKey(const QString& id, const QList<ColumnSpec>& specs)
{
    for (const ColumnSpec& spec : specs)
        if (spec.id == id)
            return spec.sort;
    return std::nullopt;
}

QSet<QString> FileTableColumns::shownHidden(const QSet<QString>& hidden, const QList<ColumnSpec>& specs)
{
    const QString date = QStringLiteral("date");
    const QString time = QStringLiteral("time");
    if (!hasId(specs, date) || !hasId(specs, time) || !hasId(specs, QStringLiteral("modified")))
        return hidden;
    QSet<QString> shown = hidden;
    if (!hidden.contains(date) && !hidden.contains(time))
        shown += {date, time};
    else
        shown.insert(QStringLiteral("modified"));
    return shown;
}

QString FileTableColumns::columnID(EntrySort sort, const QList<ColumnSpec>& specs, const QSet<QString>& hidden)
{
    const QSet<QString> applied = shownHidden(hidden, specs);
    std::optional<QString> first;
    for (const ColumnSpec& spec : specs) {
        if (spec.sort != sort)
            continue;
        if (!applied.contains(spec.id))
            return spec.id;
        if (!first)
            first = spec.id;
    }
    return first.value_or(QStringLiteral("name"));
}

} // namespace quon

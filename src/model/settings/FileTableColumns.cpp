#include "model/settings/FileTableColumns.h"

#include <QCoreApplication>
#include <algorithm>

namespace quon {

namespace {

struct Text {
    const char* source;
    const char* comment;
};

QString tr(Text text)
{
    return QCoreApplication::translate("FileTable", text.source, text.comment);
}

#define HEADER(text) tr(QT_TRANSLATE_NOOP3("FileTable", text, "Column header in the file list"))
#define MENU(text) tr(QT_TRANSLATE_NOOP3("FileTable", text, "File list column, in the header's menu"))
#define SQL(text) tr(QT_TRANSLATE_NOOP3("FileTable", text, "Column header in the SQL navigator"))

bool hasId(const QList<FileTableColumns::ColumnSpec>& specs, const QString& id)
{
    return std::any_of(specs.begin(), specs.end(), [&](const auto& spec) { return spec.id == id; });
}

} // namespace

const QList<FileTableColumns::ColumnSpec>& FileTableColumns::columns()
{
    static const QList<ColumnSpec> specs {
        {QStringLiteral("name"), HEADER("Name"), HEADER("Name"), 300, EntrySort::name, true},
        {QStringLiteral("size"), HEADER("Size"), MENU("Size (bytes)"), 110, EntrySort::size, true},
        {QStringLiteral("shortSize"), HEADER("Size"), MENU("Size (short)"), 80, EntrySort::size, true},
        {QStringLiteral("modified"), HEADER("Modified"), HEADER("Modified"), 150, EntrySort::modified, false},
        {QStringLiteral("date"), HEADER("Date"), HEADER("Date"), 95, EntrySort::modified, true},
        {QStringLiteral("time"), HEADER("Time"), HEADER("Time"), 75, EntrySort::modified, true},
        {QStringLiteral("mode"), HEADER("Permissions"), HEADER("Permissions"), 120, EntrySort::mode, true},
        {QStringLiteral("owner"), HEADER("Owner"), HEADER("Owner"), 90, EntrySort::owner, true},
        {QStringLiteral("group"), HEADER("Group"), HEADER("Group"), 90, EntrySort::owner, true},
    };
    return specs;
}

const QList<FileTableColumns::ColumnSpec>& FileTableColumns::sqlColumns()
{
    static const QList<ColumnSpec> specs {
        {QStringLiteral("name"), SQL("Name"), SQL("Name"), 300, EntrySort::name, true},
        {QStringLiteral("size"), SQL("Size"), SQL("Size"), 110, EntrySort::size, true},
        {QStringLiteral("modified"), SQL("Modified"), SQL("Modified"), 150, EntrySort::modified, true},
        {QStringLiteral("mode"), SQL("Mode"), SQL("Mode"), 120, EntrySort::mode, true},
        {QStringLiteral("owner"), SQL("Owner"), SQL("Owner"), 130, EntrySort::owner, true},
    };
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

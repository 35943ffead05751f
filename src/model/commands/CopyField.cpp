#include "model/commands/CopyField.h"

#include "core/fs/PathText.h"

#include <QDateTime>
#include <algorithm>

namespace quon {

QString CopyField::title(Field field)
{
    switch (field) {
    case path:
        //: Context menu item: the chosen items' paths go to the clipboard
        return tr("Copy Path");
    case name:
        //: Context menu item: the chosen items' names go to the clipboard
        return tr("Copy File Name");
    case size:
        //: Context menu item: the chosen items' sizes in bytes go to the clipboard
        return tr("Copy File Size");
    case date:
        //: Context menu item: the chosen items' modification dates go to the clipboard
        return tr("Copy File Modification Date");
    }
    return {};
}

std::optional<QString> CopyField::text(Field field, const QList<FileEntry>& entries, const VirtualPath& location,
    const QHash<QString, DirectorySizeState>& sizes, const std::function<VirtualPath(const QString& name)>& locate)
{
    QStringList lines;
    for (const FileEntry& entry : entries) {
        switch (field) {
        case path: {
            const VirtualPath item = locate ? locate(entry.name) : location.entering(entry.name, false);
            lines.append(item.isRemote() ? item.real : item.display());
            break;
        }
        case name:
            lines.append(PathText::lastComponent(entry.name));
            break;
        case size:
            if (const std::optional<qint64> bytes = sizeOf(entry, sizes))
                lines.append(QString::number(*bytes));
            break;
        case date:
            if (entry.modified != 0)
                lines.append(QDateTime::fromSecsSinceEpoch(entry.modified).toString(u"dd/MM/yyyy HH:mm:ss"));
            break;
        }
    }
    if (lines.isEmpty())
        return std::nullopt;
    return lines.join(u'\n');
}

bool CopyField::gives(Field field, const QList<FileEntry>& entries, const QHash<QString, DirectorySizeState>& sizes)
{
    switch (field) {
    case path:
    case name:
        return !entries.isEmpty();
    case size:
        return std::any_of(
            entries.begin(), entries.end(), [&](const FileEntry& entry) { return sizeOf(entry, sizes).has_value(); });
    case date:
        return std::any_of(entries.begin(), entries.end(), [](const FileEntry& entry) { return entry.modified != 0; });
    }
    return false;
}

std::optional<qint64> CopyField::sizeOf(const FileEntry& entry, const QHash<QString, DirectorySizeState>& sizes)
{
    if (!entry.isDirectory())
        return entry.size;
    const auto known = sizes.constFind(entry.name);
    return known == sizes.cend() ? std::nullopt : known->bytes();
}

} // namespace quon

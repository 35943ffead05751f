#include "app/commands/CopyField.h"

#include "core/fs/PathText.h"

#include <QDateTime>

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
            if (!entry.isDirectory())
                lines.append(QString::number(entry.size));
            else if (const auto known = sizes.value(entry.name).bytes(); known && sizes.contains(entry.name))
                lines.append(QString::number(*known));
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

} // namespace quon

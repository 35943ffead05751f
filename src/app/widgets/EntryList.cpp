#include "app/widgets/EntryList.h"

#include "app/widgets/ViewStyle.h"

#include <QCoreApplication>
#include <QListWidget>

namespace quon {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("EntryList", text);
}

} // namespace

QListWidget* entryList(const QList<FileEntry>& entries, int maxHeight)
{
    auto* list = new QListWidget;
    list->setFont(ViewStyle::monospace(13));
    list->setTextElideMode(Qt::ElideMiddle);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSpacing(1);
    for (const FileEntry& entry : entries)
        list->addItem((entry.isDirectory() ? QStringLiteral("[dir]  ") : QString(7, u' ')) + entry.name);
    const int rows = list->sizeHintForRow(0) * int(entries.size()) + 2 * list->frameWidth() + 2 * int(entries.size());
    list->setFixedHeight(std::min(rows + 12, maxHeight));
    return list;
}

EntryCounts EntryCounts::of(const QList<FileEntry>& entries)
{
    EntryCounts counts;
    for (const FileEntry& entry : entries) {
        if (entry.kind != FileEntry::Kind::directory) {
            ++counts.files;
            counts.fileBytes += entry.size;
        }
    }
    const qsizetype directories = entries.size() - counts.files;
    QStringList parts;
    if (counts.files == 1)
        //: Part of a sheet's headline: one file.
        parts << tr("1 file");
    else if (counts.files > 1)
        //: Part of a sheet's headline: the number of files.
        parts << tr("%1 files").arg(counts.files);
    if (directories == 1)
        //: Part of a sheet's headline: one folder.
        parts << tr("1 directory");
    else if (directories > 1)
        //: Part of a sheet's headline: the number of folders.
        parts << tr("%1 directories").arg(directories);
    counts.text = parts.join(u", ");
    return counts;
}

} // namespace quon

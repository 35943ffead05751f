#include "model/base/EntryCounts.h"

#include <QStringList>

namespace quon {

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

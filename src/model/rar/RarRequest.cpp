#include "model/rar/RarRequest.h"

#include "model/base/EntryCounts.h"

#include <QLocale>

namespace quon {

QString RarRequest::headline() const
{
    if (entries.size() <= 1)
        //: Headline of the RAR sheet; %1 is the item's name.
        return tr("Add %1 to a RAR archive").arg(entries.isEmpty() ? QString() : entries.first().name);
    const EntryCounts counts = EntryCounts::of(entries);
    if (counts.files == 0)
        //: Headline of the RAR sheet; %1 counts the folders.
        return tr("Add %1 to a RAR archive").arg(counts.text);
    //: Headline of the RAR sheet; %1 counts the items, %2 is the files' size in bytes.
    return tr("Add %1 (%2 bytes) to a RAR archive").arg(counts.text, QLocale().toString(counts.fileBytes));
}

} // namespace quon

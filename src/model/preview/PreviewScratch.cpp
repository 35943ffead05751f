/*
 * Lists the leftovers of each prefix in one scratch folder and removes them one by one, giving
 * both calls the same prefix and folder.
 */
#include "model/preview/PreviewScratch.h"

#include "core/fs/Scratch.h"

namespace quon::PreviewScratch {

void sweepOrphans()
{
    const QString folder = Scratch::temporary();
    for (QStringView prefix : {previewPrefix, clipboardPrefix}) {
        const QString name = prefix.toString();
        for (const QString& path : Scratch::leftovers(name, folder, 0))
            Scratch::remove(path, name, folder);
    }
}

} // namespace quon::PreviewScratch

#include "model/ops/TransferRequest.h"

#include "model/base/EntryCounts.h"

#include <QLocale>

namespace quon {

namespace {

QString headlineOf(bool moving, const QString& subject)
{
    return moving
        //: Headline of the move sheet; %1 names the item or counts the items.
        ? TransferRequest::tr("Move %1").arg(subject)
        //: Headline of the copy sheet; %1 names the item or counts the items.
        : TransferRequest::tr("Copy %1").arg(subject);
}

} // namespace

QString TransferRequest::verb() const
{
    return action == FileAction::move ? /*: Button of the F6 dialog: move files */ tr("Move")
                                      : /*: Button of the F5 dialog: copy files */ tr("Copy");
}

QString TransferRequest::initialText() const
{
    QString text = destination.display();
    if (sources.size() == 1 && !entries.isEmpty()) {
        if (!text.endsWith(u'/'))
            text += u'/';
        text += entries.first().name;
    }
    return text;
}

QString TransferRequest::headline() const
{
    const bool moving = action == FileAction::move;
    QString subject;
    if (sources.size() < 2) {
        if (!entries.isEmpty())
            subject = entries.first().name;
        else if (sources.size() == 1)
            subject = sources.first().leaf();
        return headlineOf(moving, subject);
    }
    const EntryCounts counts = EntryCounts::of(entries);
    subject = counts.text;
    if (counts.files == 0)
        return headlineOf(moving, subject);
    const QString size = QLocale().toString(counts.fileBytes);
    return moving
        //: Headline of the move sheet; %1 counts the items, %2 is their size in bytes.
        ? tr("Move %1 (%2 bytes)").arg(subject, size)
        //: Headline of the copy sheet; %1 counts the items, %2 is their size in bytes.
        : tr("Copy %1 (%2 bytes)").arg(subject, size);
}

} // namespace quon

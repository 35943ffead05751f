#include "model/tab/PendingOperation.h"

#include "core/base/ControlPictures.h"
#include "core/fs/PathText.h"

namespace quon {

PendingOperation::Place PendingOperation::firstPlace() const
{
    if (sources.isEmpty() || sources.first().isLocal())
        return Place::local;
    return sources.first().isRemote() ? Place::remote : Place::archive;
}

QString PendingOperation::title() const
{
    switch (action) {
    case FileAction::copy:
        //: Title of the question before a copy.
        return tr("Copy?");
    case FileAction::move:
        //: Title of the question before a move.
        return tr("Move?");
    case FileAction::trash:
        break;
    }
    if (!permanent)
        //: Title of the question before moving items to the Trash.
        return tr("Move to Trash?");
    return firstPlace() == Place::local
        ? /*: Title of the question before deleting local items without the Trash. */ tr("Delete Permanently?")
        : /*: Title of the question before deleting items on a host or inside an archive. */ tr("Delete?");
}

QString PendingOperation::verb() const
{
    switch (action) {
    case FileAction::copy:
        //: Button confirming a copy
        return tr("Copy");
    case FileAction::move:
        //: Button confirming a move
        return tr("Move");
    case FileAction::trash:
        break;
    }
    if (!permanent)
        //: Button confirming a move to the Trash.
        return tr("Move to Trash");
    return firstPlace() == Place::local
        ? /*: Button confirming a deletion without the Trash. */ tr("Delete Permanently")
        : /*: Button confirming a deletion on a host or inside an archive. */ tr("Delete");
}

QString PendingOperation::message() const
{
    const QString destinationText = destination ? destination->display() : QString();
    switch (action) {
    case FileAction::copy:
        //: Question before a copy; %1 is the item or count, %2 the destination.
        return tr("Copy %1 to %2").arg(subject(), destinationText);
    case FileAction::move:
        //: Question before a move; %1 is the item or count, %2 the destination.
        return tr("Move %1 to %2").arg(subject(), destinationText);
    case FileAction::trash:
        break;
    }
    if (!permanent)
        //: Question before moving to the Trash; %1 is the item or count ("2 items"), which the verb agrees with.
        return tr("%1 goes to the Trash.", nullptr, int(sources.size())).arg(subject());
    switch (firstPlace()) {
    case Place::local:
        //: Warning before deleting local items; %1 is the item or count.
        return tr("%1 will be deleted without going through the Trash. This cannot be undone.").arg(subject());
    case Place::remote:
        //: Warning before deleting remote items; %1 is the item or count, %2 the host.
        return tr("%1 will be deleted from %2. This cannot be undone.")
            .arg(subject(), sources.first().remote->authority());
    case Place::archive:
        break;
    }
    // Inside an archive the items go from the archive file, which is what the user must know.
    //: Warning before deleting items inside an archive; %1 is the item or count, %2 the archive's name.
    return tr("%1 will be deleted from %2. This cannot be undone.", "from an archive")
        .arg(subject(), PathText::lastComponent(sources.first().real));
}

QStringList PendingOperation::items() const
{
    QStringList texts;
    for (const VirtualPath& source : sources)
        texts << ControlPictures::shown(source.display());
    return texts;
}

QString PendingOperation::subject() const
{
    if (sources.size() == 1)
        return ControlPictures::shown(PathText::lastComponent(sources.first().display()));
    //: Number of items a question is about.
    return tr("%1 items").arg(sources.size());
}

} // namespace quon

#include "model/update/Alert.h"

#include "model/update/Release.h"
#include "model/update/VersionOrder.h"

namespace quon::UpdateCheck {

namespace {

// Cut between characters, never inside a surrogate pair.
QString cutNotes(const QString& notes)
{
    if (notes.size() <= longestNotes)
        return notes;
    qsizetype end = longestNotes;
    if (notes[end - 1].isHighSurrogate())
        --end;
    return notes.first(end) + u'…';
}

} // namespace

Alert Alert::about(const Release& release, const QString& version, const QString& language)
{
    if (!isNewer(release.version, version))
        return {Kind::upToDate,
            //: Title of the alert when no newer release exists.
            tr("Quondeck is up to date"),
            //: Text of that alert; %1 is the running version.
            tr("Version %1 is the newest available.").arg(version)};
    //: Title of the alert about a newer release; %1 is its version.
    Alert alert {Kind::newer, tr("Quondeck %1 is available").arg(release.version),
        //: Text of that alert; %1 is the running version.
        tr("You have version %1.").arg(version)};
    const QString notes = cutNotes(release.notesFor(language).value_or(QString()));
    if (!notes.isEmpty())
        alert.informative += u"\n\n" + notes;
    return alert;
}

Alert Alert::failure(const QString& reason)
{
    return {Kind::failed,
        //: Title of the alert when the update check failed.
        tr("Couldn't check for updates"),
        //: Text of that alert, followed by the reason.
        tr("The website didn't answer as expected. Check your connection and try again later.") + u"\n\n" + reason};
}

} // namespace quon::UpdateCheck

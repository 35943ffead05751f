#include "model/about/AboutFacts.h"

#if QUON_UPDATE_CHECK
#include "model/update/UpdateCheck.h"
#endif

#include <QCoreApplication>

namespace quon::AboutFacts {

QString release()
{
    return QStringLiteral(QUON_RELEASE);
}

QString build()
{
    return QStringLiteral(QUON_BUILD);
}

QString copyright()
{
    return QStringLiteral(QUON_COPYRIGHT);
}

QString version(const QString& release, const QString& build)
{
    if (release.isEmpty())
        return {};
    if (build.isEmpty() || build == release)
        return release;
    return release + u" (" + build + u')';
}

namespace {

QString privacy()
{
#if QUON_UPDATE_CHECK
    //: The About window's privacy statement; %1 is the settings' note on what the check sends.
    return QCoreApplication::translate("AboutFacts",
        "Quondeck contacts its website only to check for updates: at startup, unless turned off in "
        "Settings › General, and when you choose Check for Updates…. %1 It sends no identifier, no file "
        "names, nothing about what you do in the app.")
        .arg(UpdateCheck::privacyNote());
#else
    //: The About window's privacy statement in a build without the update check.
    return QCoreApplication::translate("AboutFacts",
        "Quondeck contacts no server: this build has no update check, and the app sends nothing about you, "
        "your files or what you do in it.");
#endif
}

} // namespace

QList<Section> sections()
{
    return {
        {{},
            //: The About window's first section.
            QCoreApplication::translate("AboutFacts", "Includes third-party software: see Acknowledgements… below.")},
        {//: Heading of the About window's warranty section; the full stops are not shown.
            QCoreApplication::translate("AboutFacts", "No warranty."),
            /*: The About window's warranty section. */
            QCoreApplication::translate("AboutFacts",
                "Quondeck is provided “as is”, without warranty of any kind, express or implied, including but "
                "not limited to the warranties of merchantability, fitness for a particular purpose and "
                "non-infringement. In no event shall the author be liable for any claim, damages — loss of data "
                "included — or other liability, whether in an action of contract, tort or otherwise, arising "
                "from, out of or in connection with the software or its use. You use it at your own risk.")},
        {//: Heading of the About window's privacy section; the full stops are not shown.
            QCoreApplication::translate("AboutFacts", "Privacy."), privacy()},
    };
}

QString shownHeading(const QString& heading)
{
    qsizetype start = 0;
    qsizetype end = heading.size();
    while (start < end && heading.at(start) == u'.')
        ++start;
    while (end > start && heading.at(end - 1) == u'.')
        --end;
    return heading.mid(start, end - start);
}

} // namespace quon::AboutFacts

#pragma once

#include <QList>
#include <QString>

namespace quon {

// What the About window says of this build: its version line, its copyright and
// the sections of text under them.
namespace AboutFacts {

// The release ("1.4") and the build ("v1.4-3-gabc1234", from git when the program was
// configured), as the build system gives them; empty when it gives none.
QString release();
QString build();
QString copyright();

// "1.4" for release 1.4 and build 1.4 or none; "1.4 (87)" for build 87; empty without
// a release.
QString version(const QString& release, const QString& build);

struct Section {
    QString heading; // empty: none
    QString text;
};
// The acknowledgements pointer, the warranty and the privacy statement, in the
// interface language; the privacy statement says what the update check sends, or,
// in a build without it, that no server is contacted.
QList<Section> sections();
// A heading as shown: without the full stops at its start and its end.
QString shownHeading(const QString& heading);

} // namespace AboutFacts

} // namespace quon

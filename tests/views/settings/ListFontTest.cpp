/*
 * Checks which font and size the lists and the terminal get. The first tests feed sizes and
 * made-up faces to the selection rules, so they need no fonts. The later ones ask for installed
 * fonts and therefore depend on the DejaVu families and on "Iosevka-Term-Light" being absent.
 * Those run the same rules through faces(), face() and listFont().
 */
#include "model/settings/FontCatalog.h"
#include "model/settings/SettingsStore.h"
#include "support/GuiApplication.h"

#include <QFontInfo>
#include <gtest/gtest.h>

using quon::AppSettings;
using quon::test::SettingsStore;
using Face = AppSettings::FontFace;
using Member = AppSettings::FontMember;

TEST(ListFont, TerminalPointSizeFollowsTheListsButNeverBelowTwelve)
{
    // A terminal size of 0 follows the lists, and the floor of 12 applies only then: a list size
    // of 10 gives 12. A size set for the terminal itself is taken as it is, so 9 stays 9 whether
    // the lists use 30 or 8.
    const std::tuple<qint64, qint64, qint64> cases[] = {{12, 0, 12}, {10, 0, 12}, {16, 0, 16}, {30, 9, 9}, {8, 9, 9}};
    SettingsStore store;
    for (const auto& [list, terminal, expected] : cases) {
        store.settings().setFontSize(list);
        store.settings().setTerminalFontSize(terminal);
        EXPECT_EQ(store.settings().terminalPointSize(), expected);
    }
}

TEST(ListFont, UprightFacesLightestFirst)
{
    const QList<Member> members {
        {QStringLiteral("F-Bold"), QStringLiteral("Bold"), 9, false},
        {QStringLiteral("F-Regular"), QStringLiteral("Regular"), 5, false},
        {QStringLiteral("F-BoldItalic"), QStringLiteral("Bold Italic"), 9, true},
        {QStringLiteral("F-Light"), QStringLiteral("Light"), 3, false},
        {QStringLiteral("F-Book"), QStringLiteral("Book"), 5, false},
    };
    // The italic face is left out, and faces of equal weight keep the order they came in: Regular
    // stays before Book, both at 5.
    EXPECT_EQ(AppSettings::uprightFaces(members),
        (QList<Face> {{QStringLiteral("F-Light"), QStringLiteral("Light"), 3},
            {QStringLiteral("F-Regular"), QStringLiteral("Regular"), 5},
            {QStringLiteral("F-Book"), QStringLiteral("Book"), 5},
            {QStringLiteral("F-Bold"), QStringLiteral("Bold"), 9}}));
}

TEST(ListFont, SwitchingFamiliesKeepsTheNearestWeight)
{
    const QList<Face> fourAndSix {
        {QStringLiteral("G-4"), QStringLiteral("Book"), 4}, {QStringLiteral("G-6"), QStringLiteral("Medium"), 6}};
    const QList<Face> extended {{QStringLiteral("H-Light"), QStringLiteral("Light"), 3},
        {QStringLiteral("H-LightExt"), QStringLiteral("Light Extended"), 5}};
    const QList<Face> onlyExtended {{QStringLiteral("E-1"), QStringLiteral("Extended"), 3},
        {QStringLiteral("E-2"), QStringLiteral("Bold EXTENDED"), 9}};
    // 4 and 6 are equally far from 5, and the lighter face, which is also the first in the list,
    // is taken.
    EXPECT_EQ(AppSettings::nearestFace(QStringLiteral("G"), fourAndSix, 5), QStringLiteral("G-4"));
    // An extended face is passed over while the family has another: H-LightExt matches 5 exactly,
    // yet H-Light at 3 is chosen.
    EXPECT_EQ(AppSettings::nearestFace(QStringLiteral("H"), extended, 5), QStringLiteral("H-Light"));
    // Where the family has only extended faces they do count, and 9 is nearer to 8 than 3 is. The
    // word is recognised in capitals as well.
    EXPECT_EQ(AppSettings::nearestFace(QStringLiteral("E"), onlyExtended, 8), QStringLiteral("E-2"));
    // With no faces to choose from, the family's name itself comes back.
    EXPECT_EQ(AppSettings::nearestFace(QStringLiteral("Nothing"), {}, 5), QStringLiteral("Nothing"));
}

TEST(ListFont, InstalledFacesComeFromFontconfig)
{
    quon::test::guiApplication();
    // DejaVu Sans: ExtraLight, Book, Bold, the condensed faces, and obliques that are left out.
    const QList<Face> faces = AppSettings::faces(QStringLiteral("DejaVu Sans"));
    // first() below must not be called on an empty list.
    ASSERT_FALSE(faces.isEmpty());
    EXPECT_EQ(faces.first().postScriptName, QStringLiteral("DejaVuSans-ExtraLight"));
    EXPECT_EQ(faces.first().weight, 2);
    for (const Face& face : faces)
        EXPECT_FALSE(face.style.contains(QStringLiteral("Oblique"))) << face.style.toStdString();
    // Neighbours may weigh the same, so the order is checked with "not heavier" and not with
    // "lighter".
    for (int i = 1; i < faces.size(); ++i)
        EXPECT_LE(faces.at(i - 1).weight, faces.at(i).weight);
    EXPECT_TRUE(AppSettings::faces(QStringLiteral("No Such Family")).isEmpty());

    // From the mono Book face (weight 4) to DejaVu Sans: its Book face, not ExtraLight or Bold.
    EXPECT_EQ(AppSettings::face(QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVuSansMono")),
        QStringLiteral("DejaVuSans"));
    EXPECT_EQ(AppSettings::face(QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVuSans-Bold")),
        QStringLiteral("DejaVuSansMono-Bold"));
    // A name that is no installed font counts as regular; an unknown family comes back as itself.
    EXPECT_EQ(AppSettings::face(QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Nope-Light")),
        QStringLiteral("DejaVuSansMono"));
    EXPECT_EQ(AppSettings::face(QStringLiteral("Nope"), QStringLiteral("DejaVuSansMono")), QStringLiteral("Nope"));
}

TEST(ListFont, AMissingFontFallsBackToALightMonospacedFace)
{
    quon::test::guiApplication();
    SettingsStore store; // "Iosevka-Term-Light" is not installed here
    // The rest of the test means something only while the configured font is missing, so an
    // installed one ends it here.
    ASSERT_FALSE(quon::FontCatalog::byPostScriptName(store.settings().fontName()));
    store.settings().setFontSize(15);
    // QFontInfo describes the font that was really matched, whereas the QFont holds only what was
    // asked for.
    const QFontInfo fallback(store.settings().listFont());
    EXPECT_TRUE(fallback.fixedPitch()) << fallback.family().toStdString();
    const QList<Face> faces = AppSettings::faces(fallback.family());
    ASSERT_FALSE(faces.isEmpty()) << fallback.family().toStdString();
    // faces() lists the upright faces lightest first, so its first entry is the one the fallback
    // must show.
    EXPECT_EQ(fallback.styleName(), faces.first().style);
    EXPECT_EQ(fallback.pointSize(), 15);
    EXPECT_NE(fallback.style(), QFont::StyleItalic);

    // A named face that is installed is taken as it is: here the family's heaviest upright one.
    store.settings().setFontName(faces.last().postScriptName);
    const QFontInfo named(store.settings().listFont());
    EXPECT_EQ(named.family(), fallback.family());
    EXPECT_EQ(named.styleName(), faces.last().style);
    EXPECT_EQ(named.pointSize(), 15);
}

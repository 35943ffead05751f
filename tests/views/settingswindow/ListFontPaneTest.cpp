// Over this program's own fonts (main.cpp): DejaVu Sans Mono, its bold and
// obliques, and the proportional DejaVu Sans.
#include "views/settingswindow/ListFontPane.h"
#include "PaneInput.h"
#include "model/settings/FontCatalog.h"
#include "model/settings/SettingsStore.h"
#include "support/PrintQString.h"

#include <QFontInfo>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;
using test::choose;
using test::entries;

// The sample line shows one of these two texts: the warning when the stored font is missing,
// otherwise characters that are easily confused.
const QString notInstalled = u"Not installed — falling back to the system monospace face"_s;
const QString lookAlikes = u"Iliil1 0OoQ  drwxr-xr-x  1.234.567 bytes"_s;

TEST(ListFontPane, OffersTheFixedPitchFamiliesAndTheCurrentOneFirst)
{
    // The proportional DejaVu Sans is installed too, yet is left out here.
    EXPECT_EQ(FontCatalog::monospacedFamilies(), QStringList {u"DejaVu Sans Mono"_s});
    test::SettingsStore store;
    AppSettings& settings = store.settings();
    // The setting names a single face, not a family. The pane splits it over two boxes: this name
    // gives the family "DejaVu Sans Mono" and the weight "Bold".
    settings.setFontName(u"DejaVuSansMono-Bold"_s);
    ListFontPane pane(settings);
    pane.show();
    EXPECT_EQ(entries(pane.family()), QStringList {u"DejaVu Sans Mono"_s});
    // Book and Bold; the obliques are no weights.
    ASSERT_TRUE(pane.showsWeight());
    EXPECT_EQ(entries(pane.weight()), QStringList({u"Book"_s, u"Bold"_s}));
    EXPECT_EQ(pane.weight().currentText(), u"Bold"_s);
    EXPECT_EQ(pane.sampleText(), lookAlikes);
    // Entries are picked by the face name they carry, not by their title: this one is shown as
    // "Book".
    ASSERT_TRUE(choose(pane.weight(), u"DejaVuSansMono"_s));
    EXPECT_EQ(settings.fontName(), u"DejaVuSansMono"_s);

    // A proportional family is listed only while it is the current one, and its one face has no weight row.
    settings.setFontName(u"DejaVuSans"_s);
    EXPECT_EQ(entries(pane.family()), QStringList({u"DejaVu Sans"_s, u"DejaVu Sans Mono"_s}));
    EXPECT_EQ(pane.family().currentText(), u"DejaVu Sans"_s);
    EXPECT_FALSE(pane.showsWeight());
    // Picking a family has to settle on one of its faces, here the Book face. The proportional
    // family then stops being current and leaves the list.
    ASSERT_TRUE(choose(pane.family(), u"DejaVu Sans Mono"_s));
    EXPECT_EQ(settings.fontName(), u"DejaVuSansMono"_s);
    EXPECT_EQ(entries(pane.family()), QStringList {u"DejaVu Sans Mono"_s});
}

TEST(ListFontPane, AStoredFontThatIsNotInstalledStaysAndTheSampleSaysSo)
{
    test::SettingsStore store(R"({"listFontName": "Iosevka-Term-Light"})");
    AppSettings& settings = store.settings();
    store.written.clear();
    ListFontPane pane(settings);
    pane.show();
    // A name that belongs to no installed family stands in the list as it is, ahead of the
    // installed one.
    EXPECT_EQ(entries(pane.family()), QStringList({u"Iosevka-Term-Light"_s, u"DejaVu Sans Mono"_s}));
    EXPECT_EQ(pane.family().currentIndex(), 0);
    EXPECT_FALSE(pane.showsWeight());
    EXPECT_EQ(pane.sampleText(), notInstalled);
    EXPECT_EQ(settings.fontName(), u"Iosevka-Term-Light"_s);
    // Opening the pane must not replace the missing font with a fallback, or the user's choice
    // would be lost.
    EXPECT_EQ(store.written, QStringList());
}

TEST(ListFontPane, TheSizeStaysWithinEightAndFortyEight)
{
    // Numbers beyond the range move to its nearer end, 1000 to 48 and 3 to 8, while 0 and a value
    // that is no number give 12.
    const std::pair<const char*, int> stored[] = {{"0", 12}, {"1000", 48}, {"\"x\"", 12}, {"3", 8}};
    for (const auto& [text, shown] : stored) {
        // The text goes into the JSON unquoted, which is why the string case brings its own
        // quotation marks.
        test::SettingsStore store(QByteArray(R"({"listFontSize": )") + text + "}");
        ListFontPane pane(store.settings());
        EXPECT_EQ(pane.size().value(), shown) << text;
    }
    test::SettingsStore store;
    AppSettings& settings = store.settings();
    ListFontPane pane(settings);
    pane.show();
    settings.setFontSize(48);
    pane.size().stepUp();
    EXPECT_EQ(settings.fontSize(), 48);
    // One step from the lower end: the first Down reaches 8, the second has to leave it there.
    settings.setFontSize(9);
    QTest::keyClick(&pane.size(), Qt::Key_Down);
    EXPECT_EQ(settings.fontSize(), 8);
    EXPECT_EQ(pane.size().text(), u"8 pt"_s);
    QTest::keyClick(&pane.size(), Qt::Key_Down);
    EXPECT_EQ(settings.fontSize(), 8);
    settings.setFontName(u"DejaVuSansMono"_s);
    // QFontInfo describes the font really used for drawing, so this checks the sample itself and
    // not just the setting.
    EXPECT_EQ(QFontInfo(pane.findChild<QWidget*>(u"sample"_s)->font()).pointSize(), 8);
}

} // namespace
} // namespace quon

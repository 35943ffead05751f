/*
 * Checks the grammar menu's contents and labels, and the way back to the default text types. The
 * menu part reads static lists; the restore part changes an AppSettings kept in a temporary folder
 * and asks after each step whether it still equals the defaults.
 */
#include "model/settingswindow/TextTypeChoices.h"
#include "model/settings/AppSettings.h"
#include "model/settings/PreviewChoice.h"
#include "model/settings/UserDefaults.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

TEST(TextTypeChoices, TheGrammarMenuListsNoDottedNamesInOrderAndNamesTheDefault)
{
    const QStringList& languages = TextTypeChoices::languages();
    ASSERT_FALSE(languages.isEmpty());
    EXPECT_TRUE(languages.contains(u"json"_s));
    EXPECT_FALSE(languages.contains(u"markdown.inline"_s));
    EXPECT_FALSE(languages.contains(u"robots.txt"_s));
    // Sorted as the user's locale compares, not by code point.
    EXPECT_TRUE(std::is_sorted(languages.begin(), languages.end(),
        [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; }));
    EXPECT_EQ(TextTypeChoices::defaultLabel(u"json"_s), u"(default: json)"_s);
    // An extension without a default grammar gets the label with no name in it.
    EXPECT_EQ(TextTypeChoices::defaultLabel(u"qzx-none"_s), u"(default)"_s);
}

TEST(TextTypeChoices, RestoringBringsBackTheExtensionsAndTheirGrammars)
{
    test::TempDir dir;
    UserDefaults defaults(dir.path() + u"/settings.json"_s);
    AppSettings settings(defaults);
    ASSERT_TRUE(TextTypeChoices::areDefaults(settings));
    // One changed grammar is enough to leave the defaults, even before an extension is removed.
    settings.setGrammar(u"ini"_s, u"nfo"_s);
    EXPECT_FALSE(TextTypeChoices::areDefaults(settings));
    TextTypeChoices::restoreDefaults(settings);
    EXPECT_TRUE(TextTypeChoices::areDefaults(settings));
    settings.removeTextExtension(u"1st"_s);
    EXPECT_FALSE(TextTypeChoices::areDefaults(settings));
    TextTypeChoices::restoreDefaults(settings);
    // Both halves are compared on their own, so areDefaults is not the only witness.
    EXPECT_EQ(settings.textExtensions(), AppSettings::defaultTextExtensions());
    EXPECT_EQ(settings.textGrammars(), PreviewChoice::defaultGrammars());
}

} // namespace
} // namespace quon

/*
 * Checks how the interface language is chosen, stored, matched and installed. A stored choice must
 * be one of the program's codes exactly, while the system's preferred languages are matched
 * loosely and fall back to English; the code then leads to a catalogue name and to the installed
 * translations. The choice tests work on settings files in temporary folders. The translation
 * tests change state of the whole application, so each puts English back when it ends.
 */
#include "model/language/AppLanguage.h"
#include "model/language/Translations.h"
#include "model/settings/UserDefaults.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// A settings file holding `json` as its whole contents, and the choice it reads as.
QString chosenFromFile(const QByteArray& json)
{
    // The folder has to outlive the read below; an empty result means that the file holds no valid
    // choice.
    const test::TempDir dir;
    const QString path = dir.write(u"Quondeck.json"_s, json);
    return AppLanguage::chosen(UserDefaults(path));
}

TEST(AppLanguage, OnlyOneOfTheTenCodesFirstInAStoredListIsAChoice)
{
    struct Case {
        const char* stored;
        const char* chosen;
    };
    // The match is exact, so "en-GB" does not become "en" and a trailing line break spoils
    // "zh-Hans". The whole list must consist of texts: in ["ja", 3] the first entry is good, but
    // the number voids the list.
    const Case cases[] = {
        {R"({"AppleLanguages": ["pt-BR", "en"]})", "pt-BR"},
        {R"({"AppleLanguages": ["zh-Hans"]})", "zh-Hans"},
        {R"({"AppleLanguages": ["en-GB"]})", ""},
        {R"({"AppleLanguages": ["zh-Hans\n"]})", ""},
        {R"({"AppleLanguages": ["../../x"]})", ""},
        {R"({"AppleLanguages": ["ja", 3]})", ""},
        {R"({"AppleLanguages": "ja"})", ""},
        {R"({"AppleLanguages": 7})", ""},
        {R"({"AppleLanguages": []})", ""},
        {R"({"theme": "dark"})", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosenFromFile(c.stored), QString::fromUtf8(c.chosen)) << c.stored;
}

TEST(AppLanguage, AChoiceIsStoredAsAOneElementListAndTheSystemsRemovesIt)
{
    const test::TempDir dir;
    const QString path = dir.file(u"Quondeck.json"_s);
    {
        // The block ends the writing object before new ones open the path, so the checks see what
        // reached the file.
        UserDefaults defaults(path);
        AppLanguage::choose(u"pt-BR"_s, defaults);
    }
    EXPECT_EQ(UserDefaults(path).textList(u"AppleLanguages"_s), QStringList {u"pt-BR"_s});
    EXPECT_EQ(AppLanguage::chosen(UserDefaults(path)), u"pt-BR"_s);
    {
        UserDefaults defaults(path);
        // A null string stands for the system's language, and the key is removed rather than
        // stored empty.
        AppLanguage::choose(QString(), defaults);
    }
    EXPECT_FALSE(UserDefaults(path).contains(u"AppleLanguages"_s));
}

TEST(AppLanguage, ThePreferredLanguageTheProgramHas)
{
    struct Case {
        QStringList preferred;
        const char* current;
    };
    // Each preferred language is tried in turn. "pt-PT" settles for "pt-BR", but Traditional
    // Chinese does not settle for "zh-Hans": "zh-Hant-TW" is passed over and "ja-JP" gives "ja".
    // An underscore, as in "fr_CA", reads like a hyphen.
    const Case cases[] = {
        {{u"de-AT"_s, u"en-US"_s}, "de"},
        {{u"pt-BR"_s}, "pt-BR"},
        {{u"pt-PT"_s}, "pt-BR"},
        {{u"zh-Hans-CN"_s}, "zh-Hans"},
        {{u"zh-TW"_s}, "en"},
        {{u"zh-Hant-TW"_s, u"ja-JP"_s}, "ja"},
        {{u"nl-NL"_s, u"fr_CA"_s}, "fr"},
        {{u"C"_s}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppLanguage::bestMatch(c.preferred), QString::fromUtf8(c.current))
            << c.preferred.join(u' ').toStdString();
}

TEST(AppLanguage, EachCodeNamesItsCataloguesAndNothingElseDoes)
{
    const std::pair<const char*, const char*> table[] = {
        {"de", "de"},
        {"en", "en"},
        {"es", "es"},
        {"fr", "fr"},
        {"it", "it"},
        {"pt-BR", "pt_BR"},
        {"ru", "ru"},
        {"hi", "hi"},
        {"ja", "ja"},
        {"zh-Hans", "zh_CN"},
    };
    // The loop indexes the table by the size of the other list, so unequal sizes must end the test
    // here.
    ASSERT_EQ(AppLanguage::available().size(), std::size(table));
    for (qsizetype i = 0; i < AppLanguage::available().size(); ++i) {
        EXPECT_EQ(AppLanguage::available().at(i).code, QString::fromUtf8(table[i].first));
        EXPECT_EQ(AppLanguage::catalogueName(QString::fromUtf8(table[i].first)), QString::fromUtf8(table[i].second));
    }
    // The spelling used in file names, such as "pt_BR", is no code either. Nothing but a known
    // code may become part of a file name.
    for (const QString& stranger : {u"zh_Hans"_s, u"pt_BR"_s, u"../de"_s, u"de/../en"_s, QString()})
        EXPECT_EQ(AppLanguage::catalogueName(stranger), std::nullopt) << stranger.toStdString();
}

class TranslationsTest : public ::testing::Test {
protected:
    // The test program goes on in English, whatever a test installed.
    void TearDown() override { Translations::install(u"en"_s); }
};

TEST_F(TranslationsTest, ALanguageBringsOurCatalogueAndQtsOwn)
{
    for (const QString& code : {u"de"_s, u"zh-Hans"_s, u"pt-BR"_s}) {
        // install() returns the language really in force, which is the requested one only if its
        // catalogue loaded.
        EXPECT_EQ(Translations::install(code), code);
        EXPECT_EQ(AppLanguage::current(), code);
    }
    // The loop above ended on Portuguese, so German is installed again for the texts below.
    Translations::install(u"de"_s);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
    // Ours too, its plural forms included.
    EXPECT_EQ(QCoreApplication::translate("quon::StatusLine", "%1 files", nullptr, 1), u"%1 Datei"_s);
    // The number picks the plural form and fills in %n only, so "%1" is still there for a later
    // arg().
    EXPECT_EQ(QCoreApplication::translate("quon::StatusLine", "%1 files", nullptr, 2), u"%1 Dateien"_s);

    // Qt has no Hindi: ours alone, Qt's texts in English.
    EXPECT_EQ(Translations::install(u"hi"_s), u"hi"_s);
    // The German text of the step before must be gone, so installing also takes out the earlier
    // catalogues.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

TEST_F(TranslationsTest, AMissingCatalogueLeavesTheProgramInEnglish)
{
    const test::TempDir ours;
    ASSERT_TRUE(QFile::copy(u":/i18n/quondeck_en.qm"_s, ours.file(u"quondeck_en.qm"_s)));
    // A catalogue of a shorter name never stands in for the missing one.
    ASSERT_TRUE(QFile::copy(u":/i18n/quondeck_de.qm"_s, ours.file(u"quondeck.qm"_s)));
    // Only our folder lacks German; Qt's own folder is the real one. "Cancel" must still stay
    // English below, so the two catalogues may not end up in different languages.
    const Translations::Folders folders {ours.path(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    EXPECT_EQ(Translations::install(u"de"_s, folders), u"en"_s);
    EXPECT_EQ(AppLanguage::current(), u"en"_s);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    EXPECT_EQ(QCoreApplication::translate("quon::StatusLine", "%1 files", nullptr, 1), u"%1 file"_s);
}

} // namespace
} // namespace quon

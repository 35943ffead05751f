/*
 * Checks the parts of the update check that need no network: how version strings rank, which
 * language's notes are chosen, which pages the website's base leads to and which release documents
 * decode. The version and notes tests are plain calls over tables. The website and decoding tests
 * first set the process-wide base through Website::useBase, because whether a release's address is
 * accepted depends on it, and a scope guard hands back an empty address at the end.
 */
#include "model/update/Release.h"
#include "model/update/UpdateError.h"
#include "model/update/VersionOrder.h"
#include "model/update/Website.h"
#include "support/PrintQString.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace quon;
using namespace quon::UpdateCheck;

namespace {

TEST(UpdateVersionOrder, RanksSchemesBeforeNumbers)
{
    struct Case {
        const char16_t* candidate;
        const char16_t* current;
        bool newer;
    };
    // The count of numbers can decide before their values do: 1.2.0 is newer than 1.2 although
    // nothing but a zero was added. Three and four numbers are weighed by value instead, so 1.2.1
    // beats 1.2.0.9.
    const Case cases[] = {
        {u"1.10", u"1.9", true},
        {u"1.9", u"1.10", false},
        {u"1.2", u"1.2", false},
        {u"2.0", u"1.99.5", false}, // two numbers rank below three
        {u"1.0", u"2024.3", true}, // a year-numbered version ranks lowest
        {u"2025.1", u"2024.3", true},
        {u"1.0.0", u"1.5", true},
        {u"1.2.0", u"1.2", true},
        {u"1.2", u"1.2.0", false},
        {u"1.2.0", u"1.2.0.0", false},
        {u"1.2.1", u"1.2.0.9", true},
        {u"1.10b", u"1.9", true},
        {u"beta2", u"0", false},
        {u"", u"0", false},
        {u"1.٣", u"1.2", false}, // Arabic-Indic three reads as 0
        {u"1.2.٣", u"1.2.0", false},
        {u"1.2.9999999999999999999999999", u"1.2.0", false}, // beyond 64 bits reads as 0
        {u"1.2.9223372036854775807", u"1.2.1", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isNewer(QString::fromUtf16(c.candidate), QString::fromUtf16(c.current)), c.newer)
            << QString::fromUtf16(c.candidate).toStdString() << " against "
            << QString::fromUtf16(c.current).toStdString();
    // Five pieces between dots give four numbers: 10b keeps its leading 10, the empty piece is
    // dropped, and beta2 and the non-ASCII nine each become 0.
    EXPECT_EQ(numbers(u"1.10b..beta2.𝟗"_qs), (QList<qint64> {1, 10, 0, 0}));
}

TEST(UpdateReleaseNotes, FallFromTheFullCodeToTheLanguageToEnglish)
{
    Release release;
    // A release without notes gives no value, which differs from empty notes.
    EXPECT_EQ(release.notesFor(u"de"_qs), std::nullopt);
    release.notes = QHash<QString, QString> {
        {u"en"_qs, u"English"_qs}, {u"pt"_qs, u"Português"_qs}, {u"zh-Hans"_qs, u"简体"_qs}, {u"-"_qs, u"dash"_qs}};
    // There is no entry for pt-BR, so its first piece pt is tried and found; de has neither and
    // ends at en. zh-Hans has to match whole, as there is no zh entry.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {u"de"_qs, u"English"_qs}, {u"pt-BR"_qs, u"Português"_qs}, {u"zh-Hans"_qs, u"简体"_qs},
        {u"-"_qs, u"dash"_qs}, // no piece: the code itself
    };
    for (const auto& [language, expected] : cases)
        EXPECT_EQ(release.notesFor(language), expected) << language.toStdString();
    // Portuguese and Chinese notes remain, but a German reader gets nothing rather than a language
    // picked at random.
    release.notes->remove(u"en"_qs);
    EXPECT_EQ(release.notesFor(u"de"_qs), std::nullopt);
}

TEST(UpdateWebsite, PagesCarryTheLanguageInPlaceOfTheBasesQuery)
{
    // The base is shared by the whole process, so the guard resets it on every way out of the
    // test.
    const auto restore = qScopeGuard([] { Website::useBase(QUrl()); });
    EXPECT_TRUE(Website::base().toString().startsWith(u"https://"));
    // Resolving a relative address against a base without the closing slash would replace its last
    // segment: download/ against /app gives /download/.
    EXPECT_TRUE(Website::base().path().endsWith(u'/'));
    Website::useBase(QUrl(u"https://site.example/app/?ref=x#top"_qs));
    // The base's own query ref=x is gone, while its fragment stays behind the new query.
    EXPECT_EQ(Website::url(Website::Page::doc, u"de"_qs), QUrl(u"https://site.example/app/doc/?lang=de#top"_qs));
    Website::useBase(QUrl(u"https://site.example/app/"_qs));
    EXPECT_EQ(Website::url(Website::Page::home, u"en"_qs), QUrl(u"https://site.example/app/?lang=en"_qs));
    EXPECT_EQ(
        Website::url(Website::Page::privacy, u"pt-BR"_qs), QUrl(u"https://site.example/app/privacy/?lang=pt-BR"_qs));
}

// Replies the check never believes, each a failed check.
TEST(UpdateReleaseDecoding, RefusesEveryDocumentItCannotTrust)
{
    const auto restore = qScopeGuard([] { Website::useBase(QUrl()); });
    Website::useBase(QUrl(u"https://site/"_qs));
    const QByteArray bad[] = {
        "",
        "{\"version\": \"1\", \"url\": ",
        "[{\"version\":\"1\",\"url\":\"https://site/\"}]",
        R"({"version":1,"url":"https://site/"})",
        R"({"url":"https://site/"})",
        R"({"version":"1"})",
        R"({"version":"1","url":"http://site/"})",
        R"({"version":"1","url":"https://evil.example/"})",
        R"({"version":"1","url":"https://site.evil/"})",
        R"({"version":"1","url":"https://user@site/"})",
        R"({"version":"1","url":"https://site:8443/"})",
        R"j({"version":"1","url":"javascript:alert(1)"})j",
        R"({"version":"1","url":"https://site/","notes":["a"]})",
        R"({"version":"1","url":"https://site/","notes":{"en":1}})",
        R"({"version":"1","url":"https://site/","minimumSystem":14})",
        R"({"version":"12345678901234567890123456789012345678901","url":"https://site/"})",
    };
    for (const QByteArray& json : bad) {
        try {
            Release::decode(json);
            // Reached only when decode returned, which is the failure here.
            ADD_FAILURE() << "read " << json.constData();
        } catch (const UpdateError& error) {
            EXPECT_EQ(error.kind(), UpdateError::Kind::document) << json.constData();
        }
    }

    const Release release = Release::decode(R"({"version":"1.2","url":"https://SITE:443/get?x=1","minimumSystem":null,
        "notes":{"en":"<b>x</b>"},"other":[1]})");
    EXPECT_EQ(release.version, u"1.2"_qs);
    EXPECT_EQ(release.url.host(), u"site"_qs);
    EXPECT_EQ(release.url.query(), u"x=1"_qs);
    EXPECT_TRUE(isOnWebsite(release.url));
    EXPECT_EQ(release.minimumSystem, std::nullopt);
    EXPECT_EQ(release.notesFor(u"fr"_qs), u"<b>x</b>"_qs);
}

} // namespace

/*
 * Checks how AppSettings loads, edits and stores the list of text extensions and the map from
 * extension to grammar, and how a typed extension is normalised. The two settings are linked: the
 * state of the grammar map decides whether the list is rewritten on loading, and removing an
 * extension also drops its grammar.
 */
#include "SettingsStore.h"
#include "model/settings/PreviewChoice.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using quon::AppSettings;
using quon::test::SettingsStore;

namespace {

QStringList texts(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* text : list)
        result << QString::fromUtf8(text);
    return result;
}

} // namespace

TEST(TextFileTypes, LoadingMergesTheDefaultGrammarsOnlyWhenTheyAreMissing)
{
    struct Case {
        const char* json;
        QStringList extensions;
        QStringList written;
    };
    // A missing or malformed grammar map triggers the merge, which adds "icls", removes
    // duplicates, sorts and writes both keys. A valid map, even an empty one, leaves the list
    // alone, including its repeated "txt". A list holding a number is replaced by the defaults.
    const Case cases[] = {
        {R"({"textExtensions": ["txt", "log", "txt"]})", texts({"icls", "log", "txt"}),
            texts({"textGrammars", "textExtensions"})},
        {R"({"textExtensions": ["txt", "log", "txt"], "textGrammars": {}})", texts({"txt", "log", "txt"}), {}},
        {R"({"textExtensions": ["txt", 1], "textGrammars": {"c": "cpp"}})", AppSettings::defaultTextExtensions(),
            texts({"textExtensions"})},
        {R"({"textExtensions": ["md"], "textGrammars": {"c": 1}})", texts({"icls", "md"}),
            texts({"textGrammars", "textExtensions"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SettingsStore store(c.json);
        EXPECT_EQ(store.settings().textExtensions(), c.extensions);
        QStringList written = store.written;
        // Keeps the comparison to the text settings, whatever other keys loading may write.
        written.removeIf([](const QString& key) { return !key.startsWith(QStringLiteral("text")); });
        EXPECT_EQ(written, c.written);
    }
}

TEST(TextFileTypes, AddingSplitsNormalisesAndCountsNewExtensions)
{
    SettingsStore store(R"({"textExtensions": ["nfo", "txt"], "textGrammars": {}})");
    AppSettings& s = store.settings();
    store.written.clear();
    // Commas, semicolons and white space separate the entries. "nfo" is already known, "foo" and
    // "bar" are new and "baz/x" is not accepted, so the count is 2.
    EXPECT_EQ(s.addTextExtensions(QStringLiteral("*.NFO, .Foo;bar \n baz/x")), 2);
    EXPECT_EQ(s.textExtensions(), texts({"bar", "foo", "nfo", "txt"}));
    EXPECT_EQ(store.written, texts({"textExtensions"}));
    store.written.clear();
    for (const char* nothing : {", ; ", "TXT .bar", ""}) {
        EXPECT_EQ(s.addTextExtensions(QString::fromUtf8(nothing)), 0);
        EXPECT_TRUE(store.written.isEmpty());
    }
}

TEST(TextFileTypes, RemovingAndGrammarChoicesAlwaysWriteAndPublish)
{
    SettingsStore store(R"({"textExtensions": ["md", "txt"], "textGrammars": {"md": "markdown"}})");
    AppSettings& s = store.settings();
    store.written.clear();
    // "log" is not in the list, yet both keys are written.
    s.removeTextExtension(QStringLiteral("log"));
    EXPECT_EQ(store.written, texts({"textExtensions", "textGrammars"}));
    s.removeTextExtension(QStringLiteral("md"));
    EXPECT_EQ(s.textExtensions(), texts({"txt"}));
    EXPECT_TRUE(s.textGrammars().isEmpty());

    store.written.clear();
    // No grammar means dropping the choice for "ini"; there is none to drop, and the map is still
    // written.
    s.setGrammar(std::nullopt, QStringLiteral("ini"));
    EXPECT_EQ(store.written, texts({"textGrammars"}));
    s.setGrammar(QStringLiteral("toml"), QStringLiteral("conf"));
    EXPECT_EQ(store.file().value(QStringLiteral("textGrammars")).toObject().value(QStringLiteral("conf")).toString(),
        QStringLiteral("toml"));
}

TEST(TextFileTypes, NormalisedExtensions)
{
    // Trims, lowers the case, then strips one leading asterisk and the dots that follow. "**.x"
    // therefore keeps its second asterisk, and a dot inside the name stays.
    const std::pair<const char*, const char*> cases[]
        = {{"*.TXT", "txt"}, {" ..md ", "md"}, {"**.x", "*.x"}, {"*", ""}, {"a.b", "a.b"}};
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(quon::PreviewChoice::normalizedExtension(QString::fromUtf8(typed)), QString::fromUtf8(expected));
}

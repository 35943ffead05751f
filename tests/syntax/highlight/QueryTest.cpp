/*
 * Pins how highlight and injection queries are compiled, filtered and run, on small C inputs whose
 * results can be worked out by hand. Two table tests cover the pure mappings, from capture names
 * to styles and from Lua patterns to regular expressions. The fixture tests compile a query text
 * against the C grammar, and those that look at matches first parse a document, then walk its tree
 * and keep the captures whose predicates hold. Compile errors gather in one list that lasts for
 * the whole test, so results depend on what was compiled before. The last test asks for a whole
 * language from two threads.
 */
#include "syntax/Query.h"
#include "syntax/GrammarRegistry.h"
#include "syntax/LuaPattern.h"
#include "syntax/Queries.h"

#include "support/PrintQString.h"

#include <gtest/gtest.h>
#include <thread>

namespace quon {
namespace {

struct ScopeCase {
    const char16_t* name;
    std::optional<Style> style;
};

TEST(StyleTest, captureNamesTakeTheStyleOfTheirFirstFittingRowAfterTheAliases)
{
    // A longer name falls back on its leading dotted parts, so constant.numeric.integer is a
    // number. Parts must fit whole: commentary does not count as comment. A more specific row has
    // to win over a general one, as variable.member is a property while variable is plain.
    const ScopeCase cases[] = {
        {u"variable.parameter", Style::plain},
        {u"variable", Style::plain},
        {u"constant.numeric.integer", Style::number},
        {u"constant.builtin.boolean", Style::builtin},
        {u"string.special.path", Style::escape},
        {u"markup.heading.marker", Style::heading},
        {u"keyword.control.conditional", Style::keyword},
        {u"_name", std::nullopt},
        {u"injection.content", std::nullopt},
        {u"commentary", std::nullopt},
        // The packages' own names.
        {u"number", Style::number},
        {u"number.float", Style::number},
        {u"float", Style::number},
        {u"boolean", Style::builtin},
        {u"character", Style::constant},
        {u"property", Style::property},
        {u"variable.member", Style::property},
        {u"parameter", Style::plain},
        {u"string.escape", Style::escape},
        {u"escape", Style::escape},
        {u"regexp", Style::escape},
        {u"conditional", Style::keyword},
        {u"conditional.ternary", Style::keyword},
        {u"preproc", Style::keyword},
        {u"text.title", Style::heading},
        {u"text.literal", Style::string},
        {u"text.emphasis", Style::emphasis},
        {u"text.strong", Style::strong},
        {u"text.uri", Style::link},
        {u"text.reference", Style::function},
        {u"method.call", Style::function},
        {u"embedded", std::nullopt},
        {u"spell", std::nullopt},
        {u"error", std::nullopt},
    };
    for (const ScopeCase& c : cases)
        EXPECT_EQ(styleForScope(QStringView(c.name)), c.style) << QString::fromUtf16(c.name).toStdString();
    // The upper edge of the raw values: 23 still gives a style, 24 gives none instead of an
    // invalid enum value.
    EXPECT_EQ(styleForRawValue(23), Style::changed);
    EXPECT_EQ(styleForRawValue(24), std::nullopt);
}

TEST(LuaPatternTest, classesEscapesAndLazyRepeatsBecomeRegularExpressions)
{
    // In Lua % escapes, and a bare - after an item is a lazy repeat, so a-b becomes a*?b while %-
    // stays a literal dash. A class inside brackets expands without brackets of its own: [%a_]
    // gives [A-Za-z_], not a nested set. %b, the balanced match, has no counterpart here and
    // becomes (?!), which matches nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"^[A-Z_][a-zA-Z0-9_]*$", "^[A-Z_][a-zA-Z0-9_]*$"},
        {"^%u%w*$", "^[A-Z][A-Za-z0-9]*$"},
        {"^[%a_][%w_]*", "^[A-Za-z_][A-Za-z0-9_]*"},
        {"%d+%.%d+", "[0-9]+\\.[0-9]+"},
        {"^%-%-", "^\\-\\-"},
        {"^[%w_]$", "^[A-Za-z0-9_]$"},
        {"a-b", "a*?b"},
        {"%s%p%x", "[\\t\\n\\v\\f\\r ][!-/:-@\\[-`{-~][0-9A-Fa-f]"},
        {"%bxy", "(?!)"},
    };
    for (const auto& [lua, regex] : cases)
        EXPECT_EQ(regexFromLuaPattern(QString::fromLatin1(lua)), QString::fromLatin1(regex)) << lua;
}

// A C document and its tree, parsed from UTF-16 as the highlighter does.
class QueryFixture : public ::testing::Test {
protected:
    void parse(const QString& text)
    {
        // Kept in the fixture because the tree stores only offsets: holding() reads the captured
        // texts from these units, so they must be the ones the tree was parsed from.
        units = text;
        TSParser* parser = ts_parser_new();
        ts_parser_set_language(parser, grammar);
        // The length is in bytes, two for each UTF-16 unit. The reset frees the tree of an earlier
        // parse, and the new tree outlives the parser deleted below.
        tree.reset(ts_parser_parse_string_encoding(parser, nullptr, reinterpret_cast<const char*>(units.utf16()),
            uint32_t(units.size() * 2), TSInputEncodingUTF16LE));
        ts_parser_delete(parser);
    }

    // Adds its errors to the fixture's list without clearing it. The result is null when the query
    // as a whole is given up, not when a single pattern is dropped.
    std::shared_ptr<const Query> compile(const char* text, const char* kind = "highlights")
    {
        return Query::compile(QStringLiteral("c"), grammar, QString::fromLatin1(kind), QByteArray(text), errors);
    }

    // "pattern:text" of every capture of every match whose predicates hold.
    QStringList holding(const Query& query)
    {
        // Needs a parse() before it, as the walk starts at the tree's root. Items come in the
        // order of the matches, not grouped by pattern.
        QStringList found;
        const IsCancelled never = [] { return false; };
        QueryRun run(query, ts_tree_root_node(tree.get()), never);
        TSQueryMatch match;
        while (run.next(match)) {
            if (!query.holds(match, units))
                continue;
            for (const TSQueryCapture& capture : std::span(match.captures, match.capture_count)) {
                // Node offsets are bytes of UTF-16, so halving gives string indexes: in "int
                // alpha" the name spans bytes 8 to 18, which are units 4 to 9.
                const uint32_t start = ts_node_start_byte(capture.node) / 2;
                const uint32_t end = ts_node_end_byte(capture.node) / 2;
                found.append(QStringLiteral("%1:%2").arg(match.pattern_index).arg(units.mid(start, end - start)));
            }
        }
        return found;
    }

    const TSLanguage* grammar = quon_grammar("c");
    QString units;
    // The deleter is a function pointer, so it has to be given along with the null start value.
    std::unique_ptr<TSTree, decltype(&ts_tree_delete)> tree {nullptr, ts_tree_delete};
    QList<Query::CompileError> errors;
};

TEST_F(QueryFixture, aPatternNamingAMissingNodeTypeIsDroppedWithOneError)
{
    // Three of the four patterns are valid, and the one after the bad node type must survive too.
    // The offset counts from the start of the full text: the first line takes 19 bytes, the second
    // 25 and the parenthesis one, so the name begins at byte 45.
    const char* text = "(comment) @comment\n(string_literal) @string\n(no_such_node) @x\n(number_literal) @number\n";
    const auto query = compile(text);
    ASSERT_TRUE(query);
    EXPECT_EQ(ts_query_pattern_count(query->query()), 3u);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0],
        (Query::CompileError {QStringLiteral("c"), QStringLiteral("highlights"),
            uint32_t(QByteArray(text).indexOf("no_such_node")), int(TSQueryErrorNodeType)}));
    EXPECT_EQ(errors[0].text(), QStringLiteral("c highlights: error 2 at byte 45"));
}

TEST_F(QueryFixture, theSixteenthErrorEndsTheLanguageAndAnErrorOutsideAnyPatternEndsTheQuery)
{
    QByteArray bad;
    for (int i = 0; i < 16; ++i)
        bad += "(missing_" + QByteArray::number(i) + ") @x\n";
    // The sixteen bad patterns give one error each, and reaching that number yields no query at
    // all.
    EXPECT_FALSE(compile(bad.constData()));
    EXPECT_EQ(errors.size(), 16);
    // The list is shared by both kinds, so the injections stop at their first error.
    EXPECT_FALSE(compile("(comment) @injection.content\n(nothing_here) @x\n", "injections"));
    EXPECT_EQ(errors.size(), 17);

    // Without this the next compile would start with 17 errors, and its null result could come
    // from their number instead of the stray parenthesis.
    errors.clear();
    EXPECT_FALSE(compile(") (comment) @comment\n"));
    ASSERT_EQ(errors.size(), 1);
    // The parenthesis at byte 0 belongs to no pattern that could be dropped, so the valid pattern
    // behind it is lost as well.
    EXPECT_EQ(errors[0].offset, 0u);
}

TEST_F(QueryFixture, thePatternAroundAnOffsetRunsToTheNextTopLevelPattern)
{
    // The lead comment takes 7 bytes, so the first pattern starts at 7 and offset 2 lies in none.
    // The quoted parenthesis must not count as an opening one, nor the (c) in the comment as a
    // pattern. Ranges are half open and take in what follows up to the next pattern, or to the end
    // of the text.
    const QByteArray text = "; lead\n((a (b)) @x (#eq? @x \"(\"))\n[\"k\" \"l\"] @y ; (c)\n\"s\" @z";
    EXPECT_EQ(Query::patternAround(2, text), std::nullopt);
    EXPECT_EQ(Query::patternAround(10, text), std::pair(qsizetype(7), text.indexOf("[\"k\"")));
    EXPECT_EQ(Query::patternAround(text.indexOf("@y"), text), std::pair(text.indexOf("[\"k\""), text.indexOf("\"s\"")));
    EXPECT_EQ(Query::patternAround(text.size() - 1, text), std::pair(text.indexOf("\"s\""), text.size()));
}

TEST_F(QueryFixture, setStoresPropertiesFromItsStringsOnly)
{
    const auto query = compile("((comment) @a (#set! injection.combined))\n"
                               "((comment) @b (#set! injection.language \"comment\"))\n"
                               "((comment) @c (#set! @c))\n");
    ASSERT_TRUE(query);
    // Settings are indexed by pattern. A key without a value is kept with an empty string, while a
    // capture in place of the key, as in the third pattern, stores nothing.
    EXPECT_EQ(query->settings()[0], (Query::Properties {{QStringLiteral("injection.combined"), QString()}}));
    EXPECT_EQ(
        query->settings()[1], (Query::Properties {{QStringLiteral("injection.language"), QStringLiteral("comment")}}));
    EXPECT_TRUE(query->settings()[2].isEmpty());
}

TEST_F(QueryFixture, predicatesDecideWhichMatchesHold)
{
    parse(QStringLiteral("int alpha = 1; int Beta = 2; int gamma_x = 3;"));
    // The trailing numbers are the pattern indexes checked below. A dropped predicate leaves its
    // pattern unconditional, so it holds for all three names, whereas the invalid expression in 9
    // stays a condition that fails.
    const auto query = compile("((identifier) @a (#eq? @a \"alpha\"))\n" // 0
                               "((identifier) @a (#not-eq? @a \"alpha\"))\n" // 1
                               "((identifier) @a (#match? @a \"^[A-Z]\"))\n" // 2
                               "((identifier) @a (#not-match? @a \"_\"))\n" // 3
                               "((identifier) @a (#any-of? @a \"gamma_x\" \"alpha\"))\n" // 4
                               "((identifier) @a (#not-any-of? @a \"alpha\" \"Beta\"))\n" // 5
                               "((identifier) @a (#lua-match? @a \"^%u%l+$\"))\n" // 6
                               "((identifier) @a (#not-lua-match? @a \"^%l+$\"))\n" // 7
                               "((identifier) @a (#eq? @a))\n" // 8: dropped, holds
                               "((identifier) @a (#match? @a \"[\"))\n" // 9: never
                               "((identifier) @a (#eq? \"alpha\" @a))\n" // 10: dropped
                               "((identifier) @a (#not-any-of? @a))\n" // 11: passes all
                               "((identifier) @a (#any-of? @a))\n" // 12: fails all
                               "((identifier) @a (#is-not? local) (#offset! @a 0 1 0 0))\n" // 13: dropped
                               "((init_declarator declarator: (identifier) @a value: (_) @b) (#eq? @a @b))\n"); // 14
    ASSERT_TRUE(query);
    const QStringList found = holding(*query);
    const auto patternTexts = [&](int pattern) {
        QStringList texts;
        for (const QString& item : found) {
            // Splitting at the first colon only keeps captured text that has colons of its own
            // whole.
            if (item.section(u':', 0, 0).toInt() == pattern)
                texts.append(item.section(u':', 1));
        }
        return texts;
    };
    const QStringList all {QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("gamma_x")};
    EXPECT_EQ(patternTexts(0), QStringList {QStringLiteral("alpha")});
    EXPECT_EQ(patternTexts(1), (QStringList {QStringLiteral("Beta"), QStringLiteral("gamma_x")}));
    EXPECT_EQ(patternTexts(2), QStringList {QStringLiteral("Beta")});
    EXPECT_EQ(patternTexts(3), (QStringList {QStringLiteral("alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(patternTexts(4), (QStringList {QStringLiteral("alpha"), QStringLiteral("gamma_x")}));
    EXPECT_EQ(patternTexts(5), QStringList {QStringLiteral("gamma_x")});
    EXPECT_EQ(patternTexts(6), QStringList {QStringLiteral("Beta")});
    // gamma_x passes since its underscore is no lower-case letter, so the anchored pattern fails
    // on it.
    EXPECT_EQ(patternTexts(7), (QStringList {QStringLiteral("Beta"), QStringLiteral("gamma_x")}));
    EXPECT_EQ(patternTexts(8), all);
    EXPECT_EQ(patternTexts(9), QStringList {});
    EXPECT_EQ(patternTexts(10), all);
    EXPECT_EQ(patternTexts(11), all);
    EXPECT_EQ(patternTexts(12), QStringList {});
    EXPECT_EQ(patternTexts(13), all);
    // Two captures are compared by their texts here: alpha against 1, Beta against 2 and gamma_x
    // against 3 all differ.
    EXPECT_EQ(patternTexts(14), QStringList {});
}

TEST_F(QueryFixture, aCombinedQueryMatchesWhatBothMatchWithTheSecondsPatternsAfterTheFirsts)
{
    parse(QStringLiteral("/* note */ int alpha = 1; char *s = \"x\";"));
    // The first text ends in a comment and loses its failing pattern before combining.
    const auto first = compile("((identifier) @a (#match? @a \"^al\"))\n(no_such_node) @x\n(comment) @c ; last");
    const auto second = compile("((string_literal) @injection.content (#set! injection.language \"c\"))\n"
                                "((identifier) @i (#eq? @i \"alpha\"))\n",
        "injections");
    ASSERT_TRUE(first && second);
    // If the texts were joined without a line break, the first's closing comment would swallow the
    // second's first pattern.
    const auto combined = Query::combine(grammar, *first, *second);
    ASSERT_TRUE(combined);
    // Two patterns are left of the first query's three, plus two of the second. The second's
    // pattern 0 is therefore number 2 in the combined query, and its settings must move along with
    // it.
    ASSERT_EQ(combined->patternCount(), 4u);
    EXPECT_EQ(combined->settings()[2], second->settings()[0]);

    QStringList expected = holding(*first);
    for (const QString& item : holding(*second))
        expected.append(QStringLiteral("%1:%2").arg(item.section(u':', 0, 0).toInt() + 2).arg(item.section(u':', 1)));
    QStringList found = holding(*combined);
    // One walk mixes the matches of both queries by position, while the expected list has the
    // first's before the second's, so order is left out of the comparison.
    expected.sort();
    found.sort();
    EXPECT_EQ(found,
        (QStringList {QStringLiteral("0:alpha"), QStringLiteral("1:/* note */"), QStringLiteral("2:\"x\""),
            QStringLiteral("3:alpha")}));
    EXPECT_EQ(found, expected);
}

// Unbounded backtracking over this line would not end at all.
TEST_F(QueryFixture, aBacktrackingMatchOverAHostileLineIsNoMatch)
{
    // The closing exclamation mark makes the expression fail after the run of a's, which nested
    // repeats can divide in exponentially many ways.
    parse(QStringLiteral("char *s = \"") + QString(100'000, u'a') + QStringLiteral("!\";"));
    const auto query = compile("((string_content) @s (#match? @s \"^(a+)+$\"))\n"
                               "((string_content) @s (#not-match? @s \"^(a+)+$\"))\n");
    ASSERT_TRUE(query);
    const QStringList found = holding(*query);
    // With no match, #match? rejects the string and #not-match? accepts it, so just pattern 1
    // reports.
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].startsWith(u"1:"));
}

TEST(QueriesTest, twoThreadsAskingAtOnceCompileALanguageOnce)
{
    std::shared_ptr<const Queries> first;
    std::shared_ptr<const Queries> second;
    // Each thread writes a pointer of its own, and both are read only after the joins, so the test
    // needs no lock.
    std::thread one([&] { first = Queries::forLanguage(QStringLiteral("haskell")); });
    std::thread two([&] { second = Queries::forLanguage(QStringLiteral("haskell")); });
    one.join();
    two.join();
    ASSERT_TRUE(first);
    // Compares the pointers, not the contents: both threads must get the same object.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->highlights);
    EXPECT_FALSE(Queries::forLanguage(QStringLiteral("no-such-language")));
    EXPECT_FALSE(Queries::forLanguage(QStringLiteral("batch"))); // in the catalogue, without grammar
}

} // namespace
} // namespace quon

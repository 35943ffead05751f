/*
 * Checks how JSON, YAML and XML texts become trees of `DataNode`, along with the text helpers
 * beside the parser. Small trees are turned into indented text by `outline`, so that a whole tree
 * is compared as one string. Trees too big for that are measured by walking them with
 * `chainLength`, `deepest`, `nodeCount` and `endsCutShort`. An absent result means no tree, and
 * the tests keep it apart from an empty outline. Other cases cover the limits on depth, node count
 * and memory, broken text, and cancelling.
 */
#include "syntax/DataTree.h"
#include "syntax/JsonPrefix.h"
#include "syntax/Sitter.h"
#include "syntax/YamlFlowDepth.h"

#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <span>
#include <sys/resource.h>

namespace quon {
namespace {

using Kind = DataNode::Kind;

// The names are looked up by the number of the enumerator, so their order has to follow
// `DataNode::Kind`.
const char* kindName(Kind kind)
{
    static const char* const names[]
        = {"object", "array", "string", "number", "bool", "null", "alias", "element", "attribute", "text"};
    return names[static_cast<int>(kind)];
}

// One line per node, two spaces per level: `key=kind "value"`, line feeds as \n.
void write(const DataNode& node, int level, QString& out)
{
    // An absent key prints nothing, while an empty key still prints its "=", so a JSON member
    // named "" shows as `=object`.
    out += QString(level * 2, u' ');
    if (node.key)
        out += *node.key + u'=';
    out += QString::fromLatin1(kindName(node.kind));
    // The value is copied before line feeds are replaced, so the node stays as it is and still
    // takes one line. Tabs and quotes are written raw.
    if (node.value)
        out += u" \"" + QString(*node.value).replace(u'\n', u"\\n"_qs) + u'"';
    out += u'\n';
    for (const DataNode& child : node.children)
        write(child, level + 1, out);
}

// No tree at all stays absent, while a list without roots would give an empty string; comparing
// the results tells the two apart.
std::optional<QString> outline(const std::optional<QList<DataNode>>& roots)
{
    if (!roots)
        return std::nullopt;
    QString out;
    for (const DataNode& root : *roots)
        write(root, 0, out);
    return out;
}

// An absent `tree` means that the parser must give none. The text ends at its first NUL, so texts
// that contain one are tested elsewhere with an explicit length.
struct TreeCase {
    const char* language;
    const char* text;
    std::optional<const char*> tree;
};

void expectTrees(std::span<const TreeCase> cases)
{
    for (const TreeCase& c : cases) {
        const std::optional<QString> expected = c.tree ? std::optional(QString::fromUtf8(*c.tree)) : std::nullopt;
        EXPECT_EQ(outline(DataTree::parse(QByteArray(c.text), QString::fromLatin1(c.language))), expected)
            << c.language << ": " << c.text;
    }
}

TEST(DataTree, GivesNoTreeForEmptyTextsAndOtherLanguages)
{
    // Language names are matched exactly: "YAML" gives no tree although "yaml" would. The last row
    // sets the border: an empty object is a value and gives a tree, a lone comment does not.
    const TreeCase cases[] = {
        {"json", "", {}},
        {"yaml", "", {}},
        {"xml", "", {}},
        {"json", " // only a comment\n", {}},
        {"yaml", "# only a comment\n---\n", {}},
        {"xml", "no tags at all", {}},
        {"toml", "a: 1", {}},
        {"YAML", "a: 1", {}},
        {"json", "{}", "object\n"},
    };
    expectTrees(cases);
}

TEST(DataTree, ReadsTheSameMappingAsEveryYamlLanguage)
{
    const TreeCase cases[] = {
        {"yaml", "a: 1", "object\n  a=number \"1\"\n"},
        {"docker-compose", "a: 1", "object\n  a=number \"1\"\n"},
        {"github-action", "a: 1", "object\n  a=number \"1\"\n"},
    };
    expectTrees(cases);
    // A set is compared, so the order of the languages does not matter, but one more or one less
    // fails.
    EXPECT_EQ(DataTree::languages(),
        (QSet<QString> {u"json"_qs, u"yaml"_qs, u"xml"_qs, u"docker-compose"_qs, u"github-action"_qs}));
}

TEST(DataTree, WalksJson)
{
    // The literal with the invalid byte 0xFF is split before the "b", because a hex escape takes
    // every hex digit that follows and would read "\xffb" as one character. The expected bytes EF
    // BF BD are U+FFFD, the replacement character.
    const TreeCase cases[] = {
        // Equal keys all stay, in file order.
        {"json", R"({"a": 1, "a": 2})", "object\n  a=number \"1\"\n  a=number \"2\"\n"},
        {"json", R"({"a\u0062": "x\ny"})", "object\n  ab=string \"x\\ny\"\n"},
        {"json", "[1, 2.5e3, true, null]",
            "array\n  number \"1\"\n  number \"2.5e3\"\n  bool \"true\"\n  null \"null\"\n"},
        // Comments give no node.
        {"json", "[1, /* one */ 2]", "array\n  number \"1\"\n  number \"2\"\n"},
        {"json", "{\"a\": 1, // one\n \"b\": false}", "object\n  a=number \"1\"\n  b=bool \"false\"\n"},
        // One root per top-level value.
        {"json", "1 \"two\"", "number \"1\"\nstring \"two\"\n"},
        {"json", R"({"": {"x": []}})", "object\n  =object\n    x=array\n"},
        // Invalid UTF-8 inside a string is replaced, never dropped.
        {"json",
            "[\"a\xff"
            "b\"]",
            "array\n  string \"a\xef\xbf\xbd"
            "b\"\n"},
    };
    expectTrees(cases);
}

TEST(DataTree, WalksYaml)
{
    // Values left out become null with an empty text, but "~" is a null that keeps its text. `yes`
    // stays a string. Two documents get the keys "Document 1" and "Document 2", whereas a single
    // one after "---" gets no key. The block scalar loses its last line feed: "x\ny".
    const TreeCase cases[] = {
        {"yaml", "a:", "object\n  a=null \"\"\n"},
        // Anchors are skipped, aliases shown as written and never resolved.
        {"yaml", "a: &x 1\nb: *x\n", "object\n  a=number \"1\"\n  b=alias \"*x\"\n"},
        {"yaml", "s: 'it''s'", "object\n  s=string \"it's\"\n"},
        {"yaml", "s: \"a\\tb\"", "object\n  s=string \"a\tb\"\n"},
        // A YAML escape that JSON lacks stays as written.
        {"yaml", "s: \"\\x41\"", "object\n  s=string \"\\x41\"\n"},
        {"yaml", "[a: 1, 2]", "array\n  object\n    a=number \"1\"\n  number \"2\"\n"},
        {"yaml", "{a, b: 2}", "object\n  a=null \"\"\n  b=number \"2\"\n"},
        {"yaml", "a: |\n  x\n  y\n", "object\n  a=string \"x\\ny\"\n"},
        {"yaml", "a: !custom x\nb: ~\nc: yes\nd: true\n",
            "object\n  a=string \"x\"\n  b=null \"~\"\n  c=string \"yes\"\n  d=bool \"true\"\n"},
        {"yaml", "- 1\n-\n- [x, y]\n",
            "array\n  number \"1\"\n  null \"\"\n  array\n    string \"x\"\n    string \"y\"\n"},
        {"yaml", "a: 1\n---\nb: 2\n", "Document 1=object\n  a=number \"1\"\nDocument 2=object\n  b=number \"2\"\n"},
        {"yaml", "---\nplain\n", "string \"plain\"\n"},
    };
    expectTrees(cases);
}

TEST(DataTree, BuildsXmlElements)
{
    // Text counts once it is complete: "t" in `<a><b>t</a>` stays, but "hello", cut off by the end
    // of the file, gives no node. In the last row U+1F600 must follow U+FF21. Comparing UTF-16
    // units would put it first, since its surrogate 0xD83D is below 0xFF21, so the order has to go
    // by code points.
    const TreeCase cases[] = {
        // Attributes first and sorted, then the content in document order.
        {"xml", R"(<a x="1" B="2"><b/>hi</a>)",
            "a=element\n  B=attribute \"2\"\n  x=attribute \"1\"\n  b=element\n  text \"hi\"\n"},
        {"xml", "<a>  </a>", "a=element\n"},
        {"xml", "<a>x<![CDATA[<y>]]>z</a>", "a=element\n  text \"x<y>z\"\n"},
        {"xml", "<a>one<b/>two\nlines</a>", "a=element\n  text \"one\"\n  b=element\n  text \"two\\nlines\"\n"},
        // The reader stops at the error; the tree so far stands.
        {"xml", "<a><b>t</a>", "a=element\n  b=element\n    text \"t\"\n"},
        {"xml", "<a>hello", "a=element\n"},
        {"xml", R"(<r xmlns:p="urn:p"><p:a/></r>)", "r=element\n  xmlns:p=attribute \"urn:p\"\n  p:a=element\n"},
        {"xml", "<?xml version=\"1.0\"?><!-- c --><?pi x?><a/>", "a=element\n"},
        // Characters above U+FFFF sort after U+E000..U+FFFF.
        {"xml", "<a \xf0\x9f\x98\x80=\"1\" \xef\xbc\xa1=\"2\"/>",
            "a=element\n  \xef\xbc\xa1=attribute \"2\"\n  \xf0\x9f\x98\x80=attribute \"1\"\n"},
    };
    expectTrees(cases);
}

TEST(DataTree, ReadsXmlInItsDeclaredEncoding)
{
    // The byte 0xE9 is "é" in ISO-8859-1 but not valid UTF-8 before "<", so the case passes only
    // when the declaration is followed.
    const QByteArray latin1("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xe9</a>");
    EXPECT_EQ(outline(DataTree::parse(latin1, u"xml"_qs)), u"a=element\n  text \"café\"\n"_qs);

    // FF FE is the byte order mark of little-endian UTF-16. `utf16()` gives units in the machine's
    // own order, which agrees with the mark on a little-endian machine. Each unit is two bytes,
    // hence the doubled size.
    QByteArray utf16("\xff\xfe");
    const QString text = u"<a>café</a>"_qs;
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_EQ(outline(DataTree::parse(utf16, u"xml"_qs)), u"a=element\n  text \"café\"\n"_qs);
}

TEST(DataTree, NeverResolvesWhatWouldExpand)
{
    // Entities that would expand to gigabytes end the reading with an error.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
    // Each entity names the one before it ten times, and `lol1` names `lol` itself. Expanded,
    // `lol9` would be 10^9 times three letters, about 3 GB.
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            laughs += "&lol" + (i > 1 ? QByteArray::number(i - 1) : QByteArray()) + ";";
        laughs += "\">\n";
    }
    laughs += "]>\n<lolz>&lol9;</lolz>";
    const std::optional<QList<DataNode>> lolz = DataTree::parse(laughs, u"xml"_qs);
    ASSERT_TRUE(lolz);
    EXPECT_EQ(lolz->first().key, u"lolz"_qs);
    // The outline only has to stay small; how much text comes before the error is left open.
    EXPECT_LT(outline(lolz)->size(), 100'000);

    // An external entity naming a local file is never read.
    test::TempDir dir;
    const QString secret = dir.write(u"secret.txt"_qs, "top secret words");
    // The file exists and can be read, so its words would show in the tree if the entity were
    // loaded.
    const QByteArray external
        = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY s SYSTEM \"file://" + secret.toUtf8() + "\">]><a>&s;<b/></a>";
    const std::optional<QString> tree = outline(DataTree::parse(external, u"xml"_qs));
    ASSERT_TRUE(tree);
    // "secret" is in the file's text and in its name, so a leak of either is caught.
    EXPECT_FALSE(tree->contains(u"secret"_qs)) << tree->toStdString();
    EXPECT_TRUE(tree->startsWith(u"a=element"_qs)) << tree->toStdString();

    // An undeclared entity is an error too. The "x" before it was not yet complete text, so only
    // the element is left.
    EXPECT_EQ(outline(DataTree::parse(QByteArray("<a>x&undeclared;y</a>"), u"xml"_qs)), u"a=element\n"_qs);

    // YAML aliases of aliases stay aliases.
    QByteArray aliases = "a: &a [x, x]\n";
    // Each letter holds two aliases of the letter before. Resolved, `a` has 2 scalars, `b` 4, and
    // `z` 2^26, about 67 million.
    for (char c = 'b'; c <= 'z'; ++c)
        aliases += QByteArray(1, c) + ": &" + QByteArray(1, c) + " [*" + QByteArray(1, c - 1) + ", *"
            + QByteArray(1, c - 1) + "]\n";
    const std::optional<QString> yaml = outline(DataTree::parse(aliases, u"yaml"_qs));
    ASSERT_TRUE(yaml);
    // Aliases under `z` are leaves, so the outline grows by three lines per letter and stays below
    // the bound checked next.
    EXPECT_TRUE(yaml->contains(u"z=array\n    alias \"*y\"\n    alias \"*y\"\n"_qs)) << yaml->toStdString();
    EXPECT_LT(yaml->size(), 2'000);
}

// How many containers lead down from the root, following the last child.
int chainLength(const DataNode& root, Kind kind)
{
    // An empty container counts as well: `[[]]` gives 2, because the inner list is counted before
    // the loop finds no child. A node of another kind ends the count without being counted.
    int length = 0;
    const DataNode* node = &root;
    while (node->kind == kind) {
        ++length;
        if (node->children.isEmpty())
            break;
        node = &node->children.last();
    }
    return length;
}

// Follows the last child down to a leaf. The result refers into `root`, which has to outlive it.
const DataNode& deepest(const DataNode& root)
{
    const DataNode* node = &root;
    while (!node->children.isEmpty())
        node = &node->children.last();
    return *node;
}

// Each level is a dash two columns further in, so a depth of 2 gives "-\n  -\n". The innermost
// item has no value.
QByteArray blockSequences(int depth)
{
    QByteArray text;
    for (int level = 0; level < depth; ++level)
        text += QByteArray(level * 2, ' ') + "-\n";
    return text;
}

// The key carries its level, as in "k0:\n  k1:\n", so a test can tell from the key alone where a
// tree was cut.
QByteArray blockMappings(int depth)
{
    QByteArray text;
    for (int level = 0; level < depth; ++level)
        text += QByteArray(level * 2, ' ') + 'k' + QByteArray::number(level) + ":\n";
    return text;
}

TEST(DataTree, CutsDeepNestingAtTwoHundredLevels)
{
    // `container` is the kind that makes up the whole chain, and `overflowKey` the key expected on
    // the node that stands for what was cut.
    struct DeepCase {
        const char* language;
        QByteArray text;
        Kind container;
        std::optional<QString> overflowKey;
    };
    // A million levels would exhaust the stack of any parser that recurses once per bracket.
    const QByteArray flow = QByteArray(1'000'000, '[') + QByteArray(1'000'000, ']');
    // The YAML scanner holds about 250 levels of block indentation; deeper lines are
    // left out, and the levels above still parse.
    const DeepCase cases[] = {
        {"json", QByteArray(250, '[') + QByteArray(250, ']'), Kind::array, {}},
        {"json", QByteArray(1'000'000, '[') + QByteArray(1'000'000, ']'), Kind::array, {}},
        {"yaml", flow, Kind::array, {}},
        {"yaml", QByteArray("{a: ").repeated(300'000) + QByteArray(300'000, '}'), Kind::object, u"a"_qs},
        {"yaml", blockSequences(240), Kind::array, {}},
        {"yaml", blockSequences(260), Kind::array, {}},
        {"yaml", blockSequences(3'000), Kind::array, {}},
        {"yaml", "- " + QByteArray("- ").repeated(3'000) + "x\n", Kind::array, {}},
        {"yaml", blockMappings(3'000), Kind::object, u"k199"_qs},
        {"xml", QByteArray("<e>").repeated(100'000) + QByteArray("</e>").repeated(100'000), Kind::element, u"e"_qs},
        {"xml", QByteArray("<e>").repeated(100'000), Kind::element, u"e"_qs},
    };
    for (const DeepCase& c : cases) {
        // The root is container number 1 and holds `k0`, so container 200 holds `k199`. Its value
        // would be number 201, and the mark for too deep a branch stands there under that key.
        const std::optional<QList<DataNode>> roots = DataTree::parse(c.text, QString::fromLatin1(c.language));
        ASSERT_TRUE(roots) << c.language << " " << c.text.left(40).constData();
        EXPECT_EQ(chainLength(roots->first(), c.container), DataTree::depthLimit) << c.language;
        EXPECT_EQ(deepest(roots->first()), DataTree::tooDeep(c.overflowKey)) << c.language;
    }

    // What follows a branch nested too deep still shows.
    for (const QByteArray& deep : {blockSequences(300), blockSequences(3'000), QByteArray("- " + flow + '\n')}) {
        // "- after" starts in the first column and is therefore the second item of the outermost
        // sequence. Exactly two children show that the cut swallowed no neighbour and left no
        // stray item behind.
        const std::optional<QList<DataNode>> roots = DataTree::parse(deep + "- after\n", u"yaml"_qs);
        ASSERT_TRUE(roots);
        ASSERT_EQ(roots->first().children.size(), 2);
        EXPECT_EQ(roots->first().children.last(), (DataNode {std::nullopt, u"after"_qs, Kind::string, {}}));
    }
}

// Linux gives `ru_maxrss` in kilobytes. It is the highest use so far and never falls, so a
// difference of two readings shows only growth beyond an earlier peak.
qint64 peakMemory()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// Counts the nodes of this list and then those below each of them. The recursion goes as deep as
// the tree, which the parser limits.
qsizetype nodeCount(const QList<DataNode>& nodes)
{
    qsizetype count = nodes.size();
    for (const DataNode& node : nodes)
        count += nodeCount(node.children);
    return count;
}

// The last node of the first list, among the roots or below, that ends cut short.
bool endsCutShort(const QList<DataNode>& nodes)
{
    if (nodes.isEmpty())
        return false;
    // The mark is built with the node's own key, so a cut list of members matches as well as a cut
    // array.
    if (nodes.last() == DataTree::cutShort(nodes.last().key))
        return true;
    return std::ranges::any_of(nodes, [](const DataNode& node) { return endsCutShort(node.children); });
}

TEST(DataTree, AFileOfTooManyValuesShowsItsFirstOnesWithinBoundedMemory)
{
    // The closing "1" stands in for what would follow the last comma, which keeps the JSON valid:
    // 8,000,001 numbers in all.
    const QByteArray numbers = '[' + QByteArray("1,").repeated(8'000'000) + "1]";
    const QByteArray member = "{\"n\": " + numbers + '}';
    const QByteArray listed = QByteArray("- 1\n").repeated(1'200'000);
    const QByteArray elements = "<a>" + QByteArray("<b/>").repeated(1'200'000) + "</a>";
    const struct {
        const char* name;
        const char* language;
        const QByteArray& text;
    } cases[] = {
        {"8 million numbers", "json", numbers},
        {"8 million numbers in a member", "json", member},
        {"many block items", "yaml", listed},
        {"many elements", "xml", elements},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read after the texts are built, so that their memory is already part of the peak and
        // only the parse can raise it.
        const qint64 before = peakMemory();
        const std::optional<QList<DataNode>> roots = DataTree::parse(c.text, QString::fromLatin1(c.language));
        ASSERT_TRUE(roots);
        // The count may pass `nodeLimit` by at most one node per level and one more.
        EXPECT_LE(nodeCount(*roots), DataTree::nodeLimit + DataTree::depthLimit + 1);
        EXPECT_TRUE(endsCutShort(*roots));
        // 768 shifted left by 20 is 768 MiB in bytes.
        EXPECT_LT(peakMemory() - before, qint64(768) << 20);
    }

    // A JSON text is cut inside the list the limit cuts, as a whole parse would cut it.
    const std::optional<QList<DataNode>> cut = DataTree::parse(numbers, u"json"_qs);
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->size(), 1);
    // The array itself takes one node of the limit, which leaves `nodeLimit` - 1 numbers. The mark
    // for the cut is the last child and brings the list back to `nodeLimit`.
    EXPECT_EQ(cut->first().children.size(), DataTree::nodeLimit);
    EXPECT_EQ(cut->first().children.last(), DataTree::cutShort(std::nullopt));

    // Below the limit nothing is cut.
    const std::optional<QList<DataNode>> few = DataTree::parse(QByteArray("[1, [2, 3]]"), u"json"_qs);
    ASSERT_TRUE(few);
    EXPECT_FALSE(endsCutShort(*few));
}

TEST(JsonPrefix, KeepsTheFirstValuesAndClosesWhatItCuts)
{
    // Containers count too: in "[1, 2, 3]" the array is value one, so keeping 3 leaves "[1, 2]",
    // and keeping 4 cuts nothing, which gives an absent prefix. In the first object, keeping 3
    // covers the object and the members `a` and `b`, so the inside of `b` goes and its braces
    // stay. Keeping 4 also covers `c`, whose list is then emptied.
    const struct {
        const char* text;
        qsizetype values;
        std::optional<QByteArray> prefix;
    } cases[] = {
        {"[1, 2, 3]", 3, QByteArray("[1, 2]")},
        {"[1, 2, 3]", 4, std::nullopt},
        // A member counts once with its value, whatever its value holds.
        {R"({"a": 1, "b": {"c": [2]}, "d": 3})", 3, QByteArray(R"({"a": 1, "b": {}})")},
        {R"({"a": 1, "b": {"c": [2]}, "d": 3})", 4, QByteArray(R"({"a": 1, "b": {"c": []}})")},
        {R"({"a": [true, null], "b": 2})", 3, QByteArray(R"({"a": [true]})")},
        // Brackets, commas and quotes inside strings and comments are text.
        {R"(["x]\"y,", "{"] )", 2, QByteArray(R"(["x]\"y,"])")},
        {"[1, // ] 2,\n /* ], 3 */ 4, 5]", 2, QByteArray("[1]")},
        {"[1, // ] 2,\n /* ], 3 */ 4, 5]", 3, QByteArray("[1, // ] 2,\n /* ], 3 */ 4]")},
        // Roots, and broken text.
        {"1 2 3", 2, QByteArray("1 2")},
        {R"({"a" "b": 1, "c"})", 1, QByteArray(R"({})")},
        {"[1, \"unclosed", 3, std::nullopt},
        {"]]] [1, 2", 2, QByteArray("]]] [1]")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jsonPrefix(c.text, c.values), c.prefix) << c.text << " keeping " << c.values;
}

TEST(YamlFlowDepth, LeavesOutCollectionsDeeperThanItsLevelsAndNothingElse)
{
    // Absent means that nothing was too deep and the text can be used as it is. With 2 levels
    // "[[[1]]]" loses the third pair and all inside it. A value that goes leaves its key behind,
    // as in "{b: }". In "[{a: [[1, 2" the list and the mapping are still open at the end, so "}"
    // and "]" are added in that order.
    const struct {
        const char* text;
        int levels;
        std::optional<QByteArray> within;
    } cases[] = {
        {"[[1]]", 2, std::nullopt},
        {"[[[1]]]", 2, QByteArray("[[]]")},
        {"[[1], [[2, [3]]], 4]", 2, QByteArray("[[1], [], 4]")},
        {"{a: {b: {c: 1}}, d: 2}", 2, QByteArray("{a: {b: }, d: 2}")},
        {"a:\n  - [[x]]\n  - y\n", 1, QByteArray("a:\n  - []\n  - y\n")},
        // Left open by the end of the text: what is kept is closed.
        {"[{a: [[1, 2", 2, QByteArray("[{a: }]")},
        // Brackets inside quotes, comments, block scalars and plain scalars of a block are text.
        {R"(["[[", '[ it''s [', [x]])", 1, QByteArray(R"(["[[", '[ it''s [', ])")},
        {"[a, # [[\n [x]]", 1, QByteArray("[a, # [[\n ]")},
        {"s: |\n  [[\n  [[\n\nt: [[x]]\n", 1, QByteArray("s: |\n  [[\n  [[\n\nt: []\n")},
        {"s: x[y {z\nt: [[x]]\n", 1, QByteArray("s: x[y {z\nt: []\n")},
        {"s: it's\nt: [[x]]\n", 1, QByteArray("s: it's\nt: []\n")},
        {"t: !!seq &a [[x]]\n", 1, QByteArray("t: !!seq &a []\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(yamlFlowWithin(c.text, c.levels), c.within) << c.text << " within " << c.levels;

    // Quotes and brackets inside one long plain scalar are each looked at once.
    for (const QByteArray& scalar : {QByteArray("a'").repeated(4'000'000), QByteArray("a[").repeated(4'000'000)}) {
        // Each scalar is 8 million bytes long. Looking ahead to the end again from every quote or
        // bracket would take quadratic time and practically never finish. The line `t` after it
        // shows that the scan finds its way back to real collections.
        const QByteArray text = "s: " + scalar + "\nt: [[x]]\n";
        EXPECT_EQ(yamlFlowWithin(text, 1), "s: " + scalar + "\nt: []\n");
    }
}

TEST(DataTree, ShowsWhatItCanOfBrokenText)
{
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 24);
    // A string of 16 MiB between its quotes, for the check of a single huge value further down.
    const QByteArray hugeString = '"' + QByteArray(16 * 1024 * 1024, 'x') + '"';
    // The second JSON text is given its length of 10 bytes, since the NUL inside would otherwise
    // end it after `["a`.
    const struct {
        const char* language;
        QByteArray text;
    } cases[] = {
        {"json", "{\"a\": [1, 2"},
        {"json", QByteArray("[\"a\0b\", 1]", 10)},
        {"json", png},
        {"yaml", png},
        {"xml", png},
        {"yaml", "a: [1, 2\nb: : :\n  - x\n"},
        {"json", hugeString},
        {"json", QByteArray(1'000'000, '[')},
    };
    for (const auto& c : cases) {
        const std::optional<QList<DataNode>> roots = DataTree::parse(c.text, QString::fromLatin1(c.language));
        // What is found in broken text is left open, but a tree without any roots must not come
        // back.
        EXPECT_TRUE(!roots || !roots->isEmpty()) << c.language;
    }
    const std::optional<QList<DataNode>> huge = DataTree::parse(hugeString, u"json"_qs);
    ASSERT_TRUE(huge);
    // The value is kept whole and without its two quotes.
    EXPECT_EQ(huge->first().value->size(), 16 * 1024 * 1024);
}

TEST(DataTree, ParsesOnItsOwnThreadAndStopsWhenCancelled)
{
    // The callback runs on the parser's thread and writes to these locals, which are read only
    // after `parse` has returned.
    std::atomic<int> asked = 0;
    QString threadName;
    uint stackSize = 0;
    const QByteArray big = "[" + QByteArray("{\"a\": [1, 2, 3]},").repeated(200'000) + "0]";
    const std::optional<QList<DataNode>> stopped = DataTree::parse(big, u"json"_qs, [&] {
        // The thread is described on the first call only, from inside the callback, the one place
        // where the test runs on it.
        if (asked++ == 0) {
            threadName = QThread::currentThread()->objectName();
            stackSize = QThread::currentThread()->stackSize();
        }
        return true;
    });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(threadName, u"quondeck.datatree"_qs);
    EXPECT_EQ(stackSize, 16u * 1024 * 1024);
    // One yes is enough: the parser may not ask again after it was told to stop.
    EXPECT_EQ(asked, 1);

    for (const char* language : {"yaml", "xml"}) {
        // The comparison with a `string_view` looks at the letters; two plain `const char*` would
        // be compared by address. Both texts hold 100,000 items under one root.
        const QByteArray text = language == std::string_view("xml")
            ? "<a>" + QByteArray("<b x='1'>t</b>").repeated(100'000) + "</a>"
            : QByteArray("- a: 1\n").repeated(100'000);
        // The first three polls say go on and the fourth says stop, so the parse is already past
        // its start when it is cancelled.
        int polls = 0;
        // Stop once the parse is on its way: the walk looks again every few thousand nodes.
        EXPECT_FALSE(DataTree::parse(text, QString::fromLatin1(language), [&] { return ++polls > 3; })) << language;
        // A callback that never stops the parse must not change the result, so the same text now
        // has to come out complete.
        const std::optional<QList<DataNode>> whole
            = DataTree::parse(text, QString::fromLatin1(language), [] { return false; });
        ASSERT_TRUE(whole) << language;
        // Past line 32,767 too (the YAML scanner once counted lines in 16 bits).
        EXPECT_EQ(whole->first().children.size(), 100'000) << language;
    }
}

TEST(Sitter, UnquotesJsonStrings)
{
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {R"("\q")", R"(\q)"},
        {"12", "12"},
        {R"("a","b")", R"(a","b)"},
        {R"("a\nb")", "a\nb"},
        {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
        {"\"", "\""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sitter::jsonString(QString::fromUtf8(c.text)), QString::fromUtf8(c.result)) << c.text;
}

TEST(Sitter, StripsBlockScalarIndentation)
{
    // The smallest indentation is taken off every line: with lines at 4 and 2 columns, 2 go and "
    // x" keeps the rest. The ">" style joins lines with a space. Blank lines inside stay, those at
    // the end are dropped, and a header without lines gives an empty text.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"|\n  x\n  y", "x\ny"},
        {">\n  x\n  y", "x y"},
        {"|\n    x\n  y", "  x\ny"},
        {"|-\n  x\n\n  y\n\n", "x\n\ny"},
        {"|\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sitter::blockScalar(QString::fromUtf8(c.text)), QString::fromUtf8(c.result)) << c.text;
}

} // namespace
} // namespace quon

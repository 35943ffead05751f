/*
 * Tests how a language name becomes a tree-sitter language or a query text. The helpers check the
 * registry from outside: two hand its results straight to the tree-sitter runtime, and one reads
 * the process's memory map to see which module files are loaded. The first test walks the whole
 * language table and writes its report along the way. The others pin down rules that callers lean
 * on, such as one pointer per module, exact names and an absolute module folder.
 */
#include "syntax/GrammarRegistry.h"
#include "syntax/Catalog.h"
#include "syntax/GrammarTable.h"

#include "support/CoreApplication.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <tree_sitter/api.h>
#include <vector>

namespace quon {
namespace {

using Parser = std::unique_ptr<TSParser, decltype(&ts_parser_delete)>;
using Tree = std::unique_ptr<TSTree, decltype(&ts_tree_delete)>;

// Gives a null tree when the runtime refuses the language, as it does for an ABI version it does
// not support. The parser is freed on return, which is fine because a tree-sitter tree does not
// need its parser.
Tree parse(const TSLanguage* language, const std::string& text)
{
    Parser parser(ts_parser_new(), ts_parser_delete);
    if (!ts_parser_set_language(parser.get(), language))
        return Tree(nullptr, ts_tree_delete);
    return Tree(ts_parser_parse_string(parser.get(), nullptr, text.data(), uint32_t(text.size())), ts_tree_delete);
}

// How many grammar modules the process has mapped.
int mappedModules()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // Each mapped segment of a module has its own line ending in the same path, so the set
        // counts the file once. The last hyphen keeps the runtime's own libtree-sitter.so out of
        // the count.
        if (line.contains("/libtree-sitter-"))
            files.insert(line.mid(line.lastIndexOf(' ') + 1));
    }
    return int(files.size());
}

QString queryVerdict(const TSLanguage* language, const char* text)
{
    if (!text)
        return QStringLiteral("none");
    uint32_t offset = 0;
    TSQueryError error = TSQueryErrorNone;
    // On failure the runtime sets the error kind and the byte offset: a node name the grammar
    // lacks, at byte 40, becomes "error (node type) at byte 40".
    TSQuery* query = ts_query_new(language, text, uint32_t(strlen(text)), &offset, &error);
    if (query) {
        ts_query_delete(query);
        return QStringLiteral("compiles");
    }
    // Indexed by the TSQueryError value, so the order must follow that enum.
    static const char* const kinds[] = {"none", "syntax", "node type", "field", "capture", "structure", "language"};
    const char* kind = std::size_t(error) < std::size(kinds) ? kinds[error] : "unknown";
    return QStringLiteral("error (%1) at byte %2").arg(QString::fromLatin1(kind)).arg(offset);
}

// Every built module loads, the runtime takes its language and parses with it. The
// report in the build folder says, per catalogue row, what the registry holds.
TEST(GrammarRegistry, EveryBuiltModuleParsesAndTheReportListsEveryRow)
{
    const QStringList catalogue = Catalog::allLanguages();
    // Fatal, because the loop below indexes the catalogue by table row and would run past the end
    // of a shorter list.
    ASSERT_EQ(catalogue.size(), qsizetype(languageCount));
    const QString path = QDir::cleanPath(test::coreApplication().applicationDirPath() + u"/../grammar-report.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream report(&file);
    report << "Grammar registry: " << languageCount << " languages, " << grammarModuleCount << " modules from "
           << QString::fromUtf8(grammarFolder()) << "\n\n";
    int coloured = 0;
    for (std::size_t i = 0; i < languageCount; ++i) {
        const LanguageRow& row = languages[i];
        EXPECT_EQ(QString::fromLatin1(row.name), catalogue[qsizetype(i)]) << "row " << i;
        report << QString::fromLatin1(row.name).leftJustified(20);
        if (row.module < 0) {
            report << "plain text: " << row.plainReason << '\n';
            continue;
        }
        const TSLanguage* language = quon_grammar(row.name);
        ASSERT_NE(language, nullptr) << row.name;
        // Tree-sitter gives a tree with error nodes for text that does not fit the grammar, so "x"
        // will do for every language.
        const Tree tree = parse(language, "x\n");
        EXPECT_TRUE(tree) << row.name;
        // Counts rows that have a highlights text, whether or not it compiles; the verdict goes
        // only into the report.
        if (row.highlights)
            ++coloured;
        report << grammarModules[row.module].file << "  ABI " << ts_language_abi_version(language) << "  highlights "
               << queryVerdict(language, row.highlights) << "  injections " << queryVerdict(language, row.injections)
               << '\n';
    }
    report << '\n' << coloured << " of " << languageCount << " languages have a grammar and highlights.\n";
}

TEST(GrammarRegistry, GivesOneLanguagePerNameFromAnyThread)
{
    const TSLanguage* first = quon_grammar("python");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(quon_grammar("python"), first);
    // Rows that share a library share its one module.
    EXPECT_EQ(quon_grammar("starlark"), first);

    // Sized before the threads start, so each thread writes its own element and the storage never
    // moves. The values are read only after the joins.
    std::vector<const TSLanguage*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = quon_grammar("json"); });
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_NE(seen[0], nullptr);
    for (const TSLanguage* language : seen)
        EXPECT_EQ(language, seen[0]);
}

TEST(GrammarRegistry, MatchesNamesOnlyAgainstItsTable)
{
    // Taken before the lookups, so that the comparison at the end shows that no refused name got a
    // library mapped.
    const int before = mappedModules();
    const std::string longName(1 << 20, 'a');
    // The length is given because the constructor would otherwise stop at the NUL and leave
    // "bash", a name the table has.
    const std::string withNul("bash\0x", 6);
    for (const std::string_view name : {std::string_view("Bash"), std::string_view("../../x"), std::string_view(""),
             std::string_view(longName), std::string_view(withNul), std::string_view("libtree-sitter-bash.so")}) {
        EXPECT_EQ(quon_grammar(name), nullptr) << name.substr(0, 40);
        EXPECT_EQ(quon_query(name, "highlights"), nullptr) << name.substr(0, 40);
    }
    EXPECT_EQ(mappedModules(), before);
}

TEST(GrammarRegistry, GivesQueryTextsByKind)
{
    const char* bash = quon_query("bash", "highlights");
    ASSERT_NE(bash, nullptr);
    // A derived language stores its parent's text and one newline.
    EXPECT_EQ(std::string(quon_query("env", "highlights")), std::string(bash) + "\n");
    // The bash package ships no injection query.
    EXPECT_EQ(quon_query("bash", "injections"), nullptr);
    EXPECT_EQ(quon_query("env", "injections"), nullptr);
    EXPECT_EQ(quon_query("bash", "locals"), nullptr);
    EXPECT_EQ(quon_query("bash", "Highlights"), nullptr);
    EXPECT_NE(quon_query("html", "injections"), nullptr);
    // Composed base first: cpp begins with c's highlights.
    const std::string cpp = quon_query("cpp", "highlights");
    const std::string c = quon_query("c", "highlights");
    EXPECT_EQ(cpp.substr(0, 200), c.substr(0, 200));
    // Languages without a grammar are plain text.
    EXPECT_EQ(quon_grammar("fish"), nullptr);
    EXPECT_EQ(quon_query("fish", "highlights"), nullptr);
}

TEST(GrammarRegistry, ReadsModulesOnlyFromAnAbsoluteFolder)
{
    const QByteArray built = grammarFolder();
    ASSERT_TRUE(built.startsWith('/'));
    {
        // A relative value is passed over and the folder stays what it was before.
        const test::ScopedEnv relative("QUON_GRAMMAR_DIR", QByteArray("grammars"));
        EXPECT_EQ(grammarFolder(), built);
    }
    const test::ScopedEnv chosen("QUON_GRAMMAR_DIR", QByteArray("/tmp/elsewhere"));
    EXPECT_EQ(grammarFolder(), QByteArray("/tmp/elsewhere"));
}

// The YAML scanner's state used to overflow tree-sitter's buffer past about 250 levels.
TEST(GrammarRegistry, ParsesDeeplyNestedYamlWithoutAbort)
{
    const TSLanguage* yaml = quon_grammar("yaml");
    ASSERT_NE(yaml, nullptr);
    std::string text;
    // Each dash sits two columns further in than the one above and so opens a sequence inside it.
    // The last has 5,998 spaces before it, and the x after 6,000 belongs to it. The growing
    // indentation brings the text to about 9 MB.
    for (int level = 0; level < 3000; ++level)
        text += std::string(std::size_t(level) * 2, ' ') + "-\n";
    text += std::string(6000, ' ') + "x\n";
    const Tree tree = parse(yaml, text);
    ASSERT_TRUE(tree);
    EXPECT_GT(ts_node_end_byte(ts_tree_root_node(tree.get())), 0u);
}

} // namespace
} // namespace quon

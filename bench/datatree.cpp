// Data trees: a file read and parsed into its outline (as the preview does, from the
// read to the rows), with the peak memory of each run, beside the bare tree-sitter
// parse of the same bytes (the floor of this design), `jq empty` and `xmllint --noout`.
#include "support/Peer.h"
#include "syntax/DataTree.h"
#include "syntax/GrammarRegistry.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <sys/resource.h>
#include <tree_sitter/api.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace quon;

constexpr qsizetype mebibyte = 1024 * 1024;

QByteArray repeatedTo(qsizetype size, const QByteArray& head, const QByteArray& unit, const QByteArray& tail)
{
    return head + unit.repeated((size - head.size() - tail.size()) / unit.size()) + tail;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(16 * mebibyte) : QByteArray();
}

QString write(const QString& name, const QByteArray& content)
{
    const QString path = qEnvironmentVariable("QUON_BENCH_DIR", u"/tmp"_qs) + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        bench::shell(u"false"_qs);
    return path;
}

// Runs `work` in a child process: its wall time in ms and its peak memory in MiB.
std::pair<double, double> inChild(const std::function<void()>& work)
{
    double ms = 0;
    struct rusage usage { };
    ms = bench::medianMs(1, [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            work();
            ::_exit(0);
        }
        int status = 0;
        ::wait4(child, &status, 0, &usage);
    });
    return {ms, double(usage.ru_maxrss) / 1024};
}

void bareParse(const QString& path, const char* grammar)
{
    const QByteArray bytes = fileBytes(path);
    TSParser* parser = ts_parser_new();
    ts_parser_set_language(parser, quon_grammar(grammar));
    ts_tree_delete(ts_parser_parse_string(parser, nullptr, bytes.constData(), uint32_t(bytes.size())));
    ts_parser_delete(parser);
}

void run(const char* what, const QString& path, const QString& language, const char* grammar, const QString& peer)
{
    const auto [oursMs, oursMiB] = inChild([&] {
        const std::optional<QList<DataNode>> roots = DataTree::parse(fileBytes(path), language);
        if (!roots)
            ::_exit(1);
    });
    std::printf("%-30s ours %8.0f ms, peak %6.0f MiB\n", what, oursMs, oursMiB);
    if (grammar) {
        const auto [bareMs, bareMiB] = inChild([&] { bareParse(path, grammar); });
        bench::report(QString::fromLatin1(what) + u" (bare parse)"_qs, oursMs, u"tree-sitter alone"_qs, bareMs);
        std::printf("%-30s bare parse peak %6.0f MiB\n", what, bareMiB);
    }
    if (!peer.isEmpty())
        bench::report(QString::fromLatin1(what), oursMs, peer, bench::medianShellMs(3, peer + u" '"_qs + path + u"'"_qs));
    std::fflush(stdout);
}

} // namespace

int main()
{
    const QString minified = write(u"minified.json"_qs,
        repeatedTo(16 * mebibyte, "[", R"({"id":12345,"name":"quondeck","tags":["a","b"],"ok":true,"none":null},)", "0]"));
    const QString indented = write(u"indented.json"_qs,
        repeatedTo(16 * mebibyte, "[\n",
            "  {\n    \"id\": 12345,\n    \"name\": \"quondeck\",\n    \"tags\": [\n      \"a\",\n      \"b\"\n    ],\n"
            "    \"ok\": true\n  },\n",
            "  0\n]\n"));
    const QString yaml = write(u"big.yaml"_qs,
        repeatedTo(8 * mebibyte, "", "- id: 12345\n  name: quondeck\n  tags: [a, b]\n  ok: true\n", ""));
    const QString xml = write(u"big.xml"_qs,
        repeatedTo(16 * mebibyte, "<root>\n", "  <item id=\"12345\" ok=\"true\"><name>quondeck</name><tag>a</tag></item>\n",
            "</root>\n"));
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));
    run("16 MiB minified JSON", minified, u"json"_qs, "json", u"jq empty"_qs);
    run("16 MiB indented JSON", indented, u"json"_qs, "json", u"jq empty"_qs);
    run("8 MiB YAML", yaml, u"yaml"_qs, "yaml", {});
    run("16 MiB XML", xml, u"xml"_qs, nullptr, u"xmllint --noout"_qs);
    return 0;
}

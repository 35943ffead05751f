/*
 * Checks which language the catalog picks for a file path, a shebang line or the name of an
 * embedded language, and which languages it lists. The cases are tables of input and expected
 * answer, where an absent answer means that no language fits. Paths are tried with and without a
 * first line, to pin down the order of patterns, extensions and interpreter. The embedded names
 * are also asked from several threads, since their answers are kept between calls.
 */
#include "syntax/Catalog.h"

#include "support/PrintQString.h"

#include <QSet>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace quon {
namespace {

// An absent `firstLine` means the caller knows no first line; an absent `language` means that none
// may be found.
struct PathCase {
    const char* path;
    std::optional<const char*> firstLine;
    std::optional<const char*> language;
};

// Absent stays absent and does not turn into an empty string, so a wrong answer of "" would not
// pass for "no language".
std::optional<QString> expected(std::optional<const char*> text)
{
    return text ? std::optional(QString::fromUtf8(*text)) : std::nullopt;
}

TEST(Catalog, ChoosesTheLanguageOfAPath)
{
    // Rows that differ in one thing show the order. "x.py" stays python although its first line
    // names bash, while "x.txt" falls through to the first line. "tsconfig.json" is jsonc by its
    // pattern, where the extension alone would make it json.
    const PathCase cases[] = {
        // Patterns of every entry come before any extension.
        {"docker-compose.yml", {}, "docker-compose"},
        {"tsconfig.json", {}, "jsonc"},
        {"chart/templates/x.yaml", {}, "helm"},
        {"x.yaml", {}, "yaml"},
        {"CMakeLists.txt", {}, "cmake"},
        // A pattern with "/" fits after any folders, or the path as a whole.
        {"src/.github/workflows/ci.yml", {}, "github-action"},
        {"/etc/ssh/ssh_config", {}, "ssh_client_config"},
        {"systemd/network/x.conf", {}, "systemd"},
        {"systemd/a/b/c.conf", {}, "systemd"},
        {"home/.vscode/settings.json", {}, "jsonc"},
        // Extensions: exact first, then lower-cased; the longest fit, then the earliest.
        {"README.MD", {}, "markdown"},
        {"x.R", {}, "r"},
        {"x.s", {}, "nasm"},
        {"x.S", {}, "nasm"},
        {"a.properties", {}, "properties"},
        {"bundle.js.map", {}, "json"},
        {"Dockerfile", {}, "dockerfile"},
        {"foo.Dockerfile", {}, "dockerfile"},
        {".dockerignore", {}, "git-ignore"},
        {"Makefile.am", {}, std::nullopt},
        {"x.tar.gz", {}, std::nullopt},
        {"folder/", {}, std::nullopt},
        // The first line counts only when no pattern and no extension fits.
        {"run", "#!/usr/bin/env python3", "python"},
        {"run", "#!/usr/bin/env bun", "typescript"},
        {"run", "#!/usr/bin/perl -w", "perl"},
        {"run", "#!/usr/bin/env", std::nullopt},
        {"run", "#!/usr/bin/env -S deno run", "typescript"},
        {"run", "#!/usr/bin/python3.11", "python"},
        {"run", "#!/usr/bin/lua5.1", "lua"},
        {"run", "# not a shebang", std::nullopt},
        {"run", {}, std::nullopt},
        {"x.py", "#!/bin/bash", "python"},
        {"x.txt", "#!/bin/bash", "bash"},
    };
    for (const PathCase& c : cases) {
        const std::optional<QString> line = c.firstLine ? std::optional(QString::fromUtf8(*c.firstLine)) : std::nullopt;
        EXPECT_EQ(Catalog::languageForPath(QString::fromUtf8(c.path), line), expected(c.language))
            << c.path << " " << c.firstLine.value_or("(no first line)");
    }
}

TEST(Catalog, GlobsMatchTheBytesOfNamesThatAreNotUtf8)
{
    // "\xff" is not UTF-8: the lossless codec keeps it, and "*" still crosses it.
    const QString path = QString::fromUtf8("a/") + QChar(0xDCFF) + QStringLiteral("/.github/workflows/ci.yml");
    // QChar(0xDCFF) is a lone surrogate that stands for the byte 0xFF (0xDC00 + 0xFF). It cannot
    // be encoded as plain UTF-8, so a lossy conversion would change the name before it is matched.
    EXPECT_EQ(Catalog::languageForPath(path), QStringLiteral("github-action"));
    EXPECT_EQ(Catalog::languageForPath(QChar(0xDCFF) + QStringLiteral(".rs")), QStringLiteral("rust"));
}

TEST(Catalog, ReadsTheInterpreterOfAShebangLine)
{
    // After `env`, options and assignments are passed over: "PYTHONPATH=. python3 -u" gives
    // python3. When nothing is left after them, as with "-i" alone, there is no interpreter. The
    // folder is dropped, so "/bin/sh" gives "sh".
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"#!/bin/sh", "sh"},
        {"#! /usr/bin/env -S deno run", "deno"},
        {"#!/usr/bin/env PYTHONPATH=. python3 -u", "python3"},
        {"#!/usr/bin/env\tFOO=1\u3000node", "node"}, // any Unicode blank separates words
        {"#!", std::nullopt},
        {"#!   ", std::nullopt},
        {"#!/usr/bin/env -i", std::nullopt},
        {"!#/bin/sh", std::nullopt},
    };
    for (const auto& [line, interpreter] : cases)
        EXPECT_EQ(Catalog::interpreter(QString::fromUtf8(line)), expected(interpreter)) << line;
}

TEST(Catalog, MapsEmbeddedLanguageNames)
{
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"JS", "javascript"},
        {"yml", "yaml"},
        {"py", "python"},
        {"zsh", "bash"},
        {"tsx", "tsx"},
        {"Makefile", "make"}, // lower-cased before the pattern, which still fits "makefile"
        {"markdown_inline", std::nullopt},
        {"markdown.inline", "markdown.inline"},
        {"comment", std::nullopt},
        {"xjs", std::nullopt}, // patterns fit the whole name only
        {"", std::nullopt},
    };
    // Used before and during the threaded part, so that a first answer and a kept answer are held
    // to the same table.
    const auto askAll = [&] {
        for (const auto& [name, language] : cases)
            EXPECT_EQ(Catalog::languageForInjection(QString::fromUtf8(name)), expected(language)) << name;
    };
    askAll();
    // The kept answers, asked from several threads at once, and after more names than are kept.
    std::vector<std::thread> threads;
    // Four threads ask 3,000 names each. The thread number is part of the name, so that makes
    // 12,000 different names, none of which has a language.
    for (int thread = 0; thread < 4; ++thread) {
        // The thread number is captured by value because the loop changes it; the table and
        // `askAll` are captured by reference and outlive the threads, which are joined below.
        threads.emplace_back([&, thread] {
            for (int i = 0; i < 3000; ++i)
                EXPECT_EQ(
                    Catalog::languageForInjection(QStringLiteral("unknown%1-%2").arg(thread).arg(i)), std::nullopt);
            // Asks the known names again after the flood: they must come out the same whether
            // their answers were kept or have to be worked out anew.
            askAll();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

TEST(Catalog, ListsItsLanguagesInOrder)
{
    const QStringList names = Catalog::allLanguages();
    // Asserted, since the slices below rely on the count.
    ASSERT_EQ(names.size(), 117);
    EXPECT_EQ(
        names.mid(0, 3), (QStringList {QStringLiteral("bash"), QStringLiteral("env"), QStringLiteral("pkgbuild")}));
    // Of 117 names, those from index 114 on are the last three. With the first three they pin the
    // order without listing everything.
    EXPECT_EQ(
        names.mid(114), (QStringList {QStringLiteral("solidity"), QStringLiteral("qml"), QStringLiteral("regex")}));
    // A set drops duplicates, so an equal size proves that no name is listed twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 117);
    // Counts the entries that have no `injection`. A new catalog entry may change this number as
    // well as the 117 above.
    qsizetype withoutInjection = 0;
    for (const Catalog::Entry& entry : Catalog::entries())
        withoutInjection += entry.injection ? 0 : 1;
    EXPECT_EQ(withoutInjection, 21);
}

} // namespace
} // namespace quon

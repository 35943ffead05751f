// The small decisions behind Open With: rule extensions as typed, the
// applications rules offer, usable editors, and program files by their bytes,
// modes and names.
#include "model/commands/OpenWithRules.h"
#include "core/base/FileName.h"
#include "model/commands/NameVerdicts.h"
#include "model/settings/ExternalEditor.h"
#include "model/settings/FileTypeApps.h"
#include "model/settings/PreviewChoice.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// Spaces, commas and semicolons separate, and empty pieces vanish. Dots go from the ends of a
// piece but stay inside it, so "tar.gz ..Bz2." gives tar.gz and bz2. Duplicates are found after
// lower-casing: "md;;Md" leaves one md, at the place where it first stood.
TEST(FileTypeApps, ParseSplitsTrimsLowersAndKeepsEachOnce)
{
    const std::vector<std::pair<QString, QStringList>> cases {
        {u" .TXT, md;;Md "_s, {u"txt"_s, u"md"_s}},
        {QString(), {}},
        {u" ,;. "_s, {}},
        {u"c\th"_s, {u"c\th"_s}}, // a tab neither separates nor is trimmed
        {u"tar.gz ..Bz2."_s, {u"tar.gz"_s, u"bz2"_s}},
        {u"a b,c;d a"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FileTypeApps::parse(text), expected) << text.toStdString();
}

// Only the last path component counts, and a dot at its very start opens no extension. In "..foo"
// the last dot is the second character, so the extension is foo, while ".bashrc" has none.
TEST(FileTypeApps, ExtensionIsTheLastComponentsTextAfterItsLastDot)
{
    const std::vector<std::pair<QString, QString>> cases {
        {u"notes.TXT"_s, u"txt"_s},
        {u"x.tar.gz"_s, u"gz"_s},
        {u"Makefile"_s, QString()},
        {u".bashrc"_s, QString()}, // a dot that starts the name starts no extension
        {u"..foo"_s, u"foo"_s},
        {u".a.B"_s, u"b"_s},
        {u"a."_s, QString()},
        {u"."_s, QString()},
        {QString(), QString()},
        {u"dir.d/name"_s, QString()},
        {u"dir/.md"_s, QString()},
        {u"dir.d/"_s, u"d"_s}, // trailing slashes are dropped first
        {u"dir.D//"_s, u"d"_s},
        {u"/"_s, QString()},
        {FileName::decode("\xff.\xfeX"), FileName::decode("\xfe") + u"x"_s},
    };
    for (const auto& [name, expected] : cases) {
        // The last case holds bytes that are not valid UTF-8. They must come through the
        // lower-casing unchanged while the X beside them turns into x.
        EXPECT_EQ(FileTypeApps::extension(name), expected) << name.toStdString();
        // The result is lowered here before comparing, so extensionIn() may keep the case the name
        // was written in. extension() above has to return lower case by itself.
        EXPECT_EQ(FileTypeApps::extensionIn(name).toString().toLower(), expected) << name.toStdString();
    }
}

// Each name collects the apps of all rules that list its extension, and only apps found for every
// name are offered. For a.md and b.txt that is A, B against B, C, which leaves B. One name without
// a rule, or whose rule has no apps, empties the offer, and so does an empty selection.
TEST(FileTypeApps, AppsForOffersWhatTheRulesOfEveryNameShare)
{
    // The order of the rules matters: for txt the second rule puts B first, then the third adds C
    // and its B is not repeated. The tar.gz rule matches no name below, because x.tar.gz has the
    // extension gz.
    const QList<FileTypeApps> rules {
        {QUuid::createUuid(), {u"md"_s}, {u"A"_s, u"B"_s}},
        {QUuid::createUuid(), {u"txt"_s}, {u"B"_s}},
        {QUuid::createUuid(), {u"txt"_s, u"text"_s}, {u"C"_s, u"B"_s}},
        {QUuid::createUuid(), {u"tar.gz"_s}, {u"D"_s}},
        {QUuid::createUuid(), {u"log"_s}, {}},
    };
    const std::vector<std::pair<QStringList, QStringList>> cases {
        {{u"notes.TXT"_s, u"b.txt"_s}, {u"B"_s, u"C"_s}}, // a shared app once, at its first place
        {{u"a.md"_s, u"b.txt"_s}, {u"B"_s}},
        {{u"b.txt"_s, u"a.md"_s}, {u"B"_s}},
        {{u"dir.d/a.md"_s}, {u"A"_s, u"B"_s}}, // the last component's extension
        {{u"Makefile"_s}, {}},
        {{u"a.md"_s, u"Makefile"_s}, {}},
        {{u".md"_s}, {}}, // a leading dot names no extension
        {{u"x.tar.gz"_s}, {}}, // the text after the last dot only
        {{u"a.md"_s, u"c.log"_s}, {}},
        {{}, {}},
    };
    for (const auto& [names, expected] : cases)
        EXPECT_EQ(FileTypeApps::appsFor(names, rules), expected) << names.join(u',').toStdString();
}

// Verdicts worked out once per extension answer what each name answers on its own.
TEST(NameVerdicts, AnswerAsEachNameDoes)
{
    const QSet<QString> textExtensions {u"txt"_s, u"md"_s, u"bashrc"_s};
    const QList<FileTypeApps> rules {
        {QUuid::createUuid(), {u"txt"_s, u"md"_s}, {u"A"_s, u"B"_s}},
        {QUuid::createUuid(), {u"md"_s}, {u"C"_s}},
        {QUuid::createUuid(), {u"txt"_s}, {u"B"_s}},
    };
    using Names = std::vector<std::pair<QString, quint32>>;
    // Names that share an extension differ here in case, mode or a leading dot, which is where an
    // answer remembered per extension could go wrong. With a.png at 0644 and b.png at 0755 the
    // second is a program and the first is not, so that verdict has to take the mode into account
    // too.
    const std::vector<Names> cases {
        {{u"a.txt"_s, 0100644}, {u"B.TXT"_s, 0100644}, {u"c.txt"_s, 0100644}},
        {{u"a.txt"_s, 0100644}, {u"b.md"_s, 0100644}, {u"c.TXT"_s, 0100755}, {u"d.Md"_s, 0100644}},
        {{u"a.md"_s, 0100644}, {u"b.md"_s, 0100644}, {u"Makefile"_s, 0100644}}, // no extension, no rule
        {{u"a.txt"_s, 0100644}, {u".txt"_s, 0100644}}, // a text suffix, yet no extension for the rules
        {{u".bashrc"_s, 0100644}, {u"x.bashrc"_s, 0100644}},
        {{u"a.txt"_s, 0100644}, {u"setup.EXE"_s, 0100644}, {u"b.txt"_s, 0100644}},
        {{u"a.txt"_s, 0100644}, {u"tool"_s, 0100755}, {u"b.txt"_s, 0100644}},
        {{u"a.png"_s, 0100644}, {u"b.png"_s, 0100755}},
        {{u"a.c"_s, 0100755}, {u"b.c"_s, 0100644}, {u"x.tar.gz"_s, 0100644}},
        {{u"a."_s, 0100644}, {u"b."_s, 0100644}},
        {{FileName::decode("\xff.txt"), 0100644},
            {FileName::decode("a.t\xff"
                              "t"),
                0100644}},
    };
    for (const Names& names : cases) {
        // A fresh object for each case, since verdicts add up over the names given to add().
        NameVerdicts verdicts(textExtensions);
        QStringList all;
        // The starting values are those of an empty selection: "all" begins true and "any" begins
        // false, and each name can only turn them the other way.
        bool allText = true;
        bool program = false;
        for (const auto& [name, mode] : names) {
            verdicts.add(name, mode);
            all.append(name);
            const bool known = PreviewChoice::language(name, std::nullopt, {}).has_value();
            // The expected answer for one name: a forced extension makes it text whatever else
            // holds. Otherwise it must not be one that renders richly, and needs a known language
            // or a name that counts as text.
            allText = allText
                && (PreviewChoice::isForcedText(name, textExtensions)
                    || (!PreviewChoice::rendersRichly(name) && (known || PreviewChoice::isText(name))));
            // No local path is given, so name and mode alone decide and no file has to exist for
            // these cases.
            program = program || OpenWithRules::isExecutableBinary(name, mode, std::nullopt);
        }
        const std::string trace = all.join(u',').toStdString();
        EXPECT_EQ(verdicts.allText(), allText) << trace;
        EXPECT_EQ(verdicts.anyProgram(), program) << trace;
        // The rule names are compared by the apps they lead to, not as lists, so ruleNames() may
        // leave out names that change nothing. It must not lose one without an extension: .txt
        // beside a.txt empties the offer.
        EXPECT_EQ(FileTypeApps::appsFor(verdicts.ruleNames(), rules), FileTypeApps::appsFor(all, rules)) << trace;
    }
}

// An app has to exist at its target once spaces and tabs around the path are trimmed. A terminal
// command is accepted as soon as it is not blank.
TEST(ExternalEditor, UsableWhenTheTargetIsThere)
{
    TempDir dir;
    // The file must really be written, because the app cases below are told apart by whether it
    // exists.
    const QString app = dir.write(u"editor.desktop"_s, "[Desktop Entry]\n");
    struct Case {
        ExternalEditor::Kind kind;
        QString target;
        bool usable;
    };
    const std::vector<Case> cases {
        {ExternalEditor::Kind::app, u" \t "_s, false},
        {ExternalEditor::Kind::terminal, u" \t "_s, false},
        {ExternalEditor::Kind::terminal, u"no-such-editor-anywhere --flag"_s, true}, // never looked for
        {ExternalEditor::Kind::app, app, true},
        {ExternalEditor::Kind::app, u" "_s + app + u"\t"_s, true},
        {ExternalEditor::Kind::app, app + u"\n"_s, false}, // line breaks stay
        {ExternalEditor::Kind::app, dir.file(u"gone.desktop"_s), false},
    };
    for (const Case& c : cases) {
        const ExternalEditor editor {QUuid::createUuid(), u"E"_s, c.kind, c.target};
        EXPECT_EQ(editor.isUsable(), c.usable) << c.target.toStdString() << " " << int(c.kind);
    }
}

// The whole signature has to be there, at the start and in an accepted byte order: three of the
// four bytes 7F 45 4C 46 are not enough, and BE BA FE CA fails although CA FE BA BE passes. A
// script's #! does not count.
TEST(OpenWithRules, ProgramMagicBytes)
{
    // A QByteArray made from a plain literal ends at the first zero byte, so the entries written
    // with a trailing \0 are tested without it.
    const std::vector<std::pair<QByteArray, bool>> cases {
        {QByteArray(), false},
        {"M", false},
        {"MZ", true},
        {"MZ\x90\0", true},
        {"\x7F\x45\x4C", false},
        {"\x7F\x45\x4C\x46", true},
        {"\xCA\xFE\xBA\xBE", true},
        {"\xFE\xED\xFA\xCE", true},
        {"\xFE\xED\xFA\xCF", true},
        {"\xCE\xFA\xED\xFE", true},
        {"\xCF\xFA\xED\xFE\x07\0", true},
        {"\xBE\xBA\xFE\xCA", false},
        {"%PDF", false},
        {"#!/bin/sh", false},
        {"ZM", false},
    };
    for (const auto& [bytes, program] : cases)
        EXPECT_EQ(OpenWithRules::isExecutableMagic(bytes), program) << bytes.toHex(' ').toStdString();
}

TEST(OpenWithRules, ProgramFilesByBytesModeAndName)
{
    TempDir dir;
    QFile::copy(u"/bin/true"_s, dir.file(u"true"_s));
    dir.write(u"script.bin.txt"_s, "#!/bin/sh\n");
    // The length is passed because the content has zero bytes; without it the file would end after
    // the first four.
    dir.write(u"fat"_s, QByteArray("\xCA\xFE\xBA\xBE\0\0\0\2", 8));
    // Nobody writes to this pipe, so opening it for reading in the ordinary way would hang the
    // test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(u"pipe"_s)).constData(), 0644), 0);
    // The grammar table is shared by the whole process, so it is saved here and put back after the
    // cases. The replacement knows only qzx, which sets run.qzx apart from run.qzy.
    const QMap<QString, QString> grammars = PreviewChoice::Grammars::current().table();
    PreviewChoice::Grammars::current().replace({{u"qzx"_s, u"bash"_s}});
    struct Case {
        QString name;
        quint32 mode;
        std::optional<QString> local;
        bool program;
    };
    // Some names decide alone: libx.so is a program even though its local file holds a script.
    // Otherwise a local path hands the decision to the file's content, and a missing file is no
    // program despite its mode 0755. Only without a local path does the mode count, and then a
    // name known as text still says no.
    const std::vector<Case> cases {
        {u"Setup.EXE"_s, 0, std::nullopt, true}, // the extension alone
        {u"libx.so"_s, 0100644, dir.file(u"script.bin.txt"_s), true},
        {u"true"_s, 0100644, dir.file(u"true"_s), true}, // local: the bytes, not the mode
        {u"fat"_s, 0100644, dir.file(u"fat"_s), true},
        {u"script.bin.txt"_s, 0100755, dir.file(u"script.bin.txt"_s), false},
        {u"pipe"_s, 0010644, dir.file(u"pipe"_s), false}, // never read, never blocks
        {u"gone"_s, 0100755, dir.file(u"gone"_s), false},
        {u"tool"_s, 0100755, std::nullopt, true}, // remote: the mode and the name
        {u"tool"_s, 0100644, std::nullopt, false},
        {u"photo.png"_s, 0100644, std::nullopt, false},
        {u"photo.png"_s, 0100755, std::nullopt, true},
        {u"notes.txt"_s, 0100755, std::nullopt, false},
        {u"run.qzx"_s, 0100755, std::nullopt, false}, // a grammar is known for it
        {u"run.qzy"_s, 0100755, std::nullopt, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenWithRules::isExecutableBinary(c.name, c.mode, c.local), c.program) << c.name.toStdString();
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached even
    // when a case fails.
    PreviewChoice::Grammars::current().replace(grammars);

    // A program that cannot be opened is not one by its content.
    ::chmod(QFile::encodeName(dir.file(u"true"_s)).constData(), 0);
    // Root may read a file whatever its permission bits say, so the check has to run without those
    // rights for mode 0 to matter.
    EXPECT_EQ(runUnprivileged(
                  [&] { return OpenWithRules::isExecutableBinary(u"true"_s, 0100755, dir.file(u"true"_s)) ? 1 : 0; }),
        0);
}

} // namespace
} // namespace quon::test

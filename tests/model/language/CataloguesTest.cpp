/*
 * Guards the checked-in translation catalogues in three ways. One test runs the update script on
 * copies and expects no byte to change, another looks for faults in each real catalogue, and a
 * third feeds small made-up catalogues through the same checks to prove that each fault is named.
 * Every check goes through catalogueProblems(), apart from the update test, and an empty result
 * there means no fault. Languages listed as complete are held to more: nothing empty and nothing
 * unfinished.
 */
#include "CatalogueFile.h"
#include "support/PrintQString.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// A file that cannot be opened gives empty bytes, which catalogueProblems() then reports as not
// parsing.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The languages whose translation is done: from then on nothing in them may be
// left unfinished or empty.
const QStringList completeLanguages {u"de"_s, u"es"_s, u"fr"_s, u"it"_s, u"ja"_s, u"pt_BR"_s};

// The plural forms Qt's catalogues have for each language.
int pluralForms(const QString& language)
{
    static const QHash<QString, int> forms {{u"de"_s, 2}, {u"en"_s, 2}, {u"es"_s, 2}, {u"fr"_s, 2}, {u"it"_s, 2},
        {u"pt_BR"_s, 2}, {u"ru"_s, 3}, {u"hi"_s, 2}, {u"ja"_s, 1}, {u"zh_CN"_s, 1}};
    // No list has -1 entries, so each plural message of an unlisted language is reported.
    return forms.value(language, -1);
}

// "%1", "%L2", "%n" as Qt's arg() and plural forms fill them in, each once.
QStringList placeholders(const QString& text)
{
    // Matches %1 to %99 but not %0, and keeps the L, so "%L1" and "%1" count as different markers.
    static const QRegularExpression marker(u"%L?(?:[1-9][0-9]?|n)"_s);
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        if (!found.contains(match.captured()))
            found << match.captured();
    // Sorted because a translation may change the order: "%2 nach %1 kopieren" has the same
    // markers as "Copy %1 to %2".
    found.sort();
    return found;
}

// The accelerator marks: "&" before a letter, not the "&&" that shows one "&".
qsizetype accelerators(QString text)
{
    // The text is a copy, so it can be cut up here. "Save && &Close" loses its "&&" first and then
    // counts one mark, not three.
    return text.remove(u"&&"_s).count(u'&');
}

// What keeps a catalogue's translations from showing as written.
QStringList problems(const test::CatalogueFile& catalogue, bool complete)
{
    QStringList found;
    for (const test::CatalogueMessage& message : catalogue.messages) {
        const QString where = message.context + u" \""_s + message.source + u"\": "_s;
        if (message.comment.trimmed().isEmpty())
            found << where + u"no translator comment"_s;
        // arg() works on the literal alone, before it is joined to the rest, so markers inside the
        // quoted source text stay as they are.
        if (message.plural && message.forms.size() != pluralForms(catalogue.language))
            found << where + u"%1 plural forms"_s.arg(message.forms.size());
        const QStringList wanted = placeholders(message.source);
        for (const QString& form : message.forms) {
            if (form.isEmpty()) {
                if (complete)
                    found << where + u"not translated"_s;
                // An empty form has no markers to compare and would otherwise be reported for that
                // as well.
                continue;
            }
            // A plural form for exactly one may say "one" instead of %n.
            QStringList have = placeholders(form);
            if (message.plural && wanted.contains(u"%n"_s) && !have.contains(u"%n"_s)) {
                // The marker is added rather than the check skipped, so any other missing marker
                // is still found. Sorting again matters because lists are compared in order.
                have << u"%n"_s;
                have.sort();
            }
            // Both values go into one arg() call. They contain markers such as %1 themselves, and
            // a second call would fill those in.
            if (have != wanted)
                found << where + u"placeholders %1 in \"%2\""_s.arg(have.join(u' '), form);
            if (accelerators(form) != accelerators(message.source))
                found << where + u"another count of \"&\" in \"%1\""_s.arg(form);
        }
        // Stands apart from the empty check, so an empty, unfinished text of a complete language
        // is reported twice.
        if (complete && message.unfinished)
            found << where + u"unfinished"_s;
    }
    return found;
}

// Gives one line for each fault, or the reader's error when there is no catalogue to look at.
QString catalogueProblems(const QByteArray& xml, bool complete)
{
    QString error;
    const std::optional<test::CatalogueFile> catalogue = test::CatalogueFile::parse(xml, &error);
    return catalogue ? problems(*catalogue, complete).join(u'\n') : u"does not parse: "_s + error;
}

// Every text of the sources is in every catalogue, and no catalogue keeps a text
// the sources lost: `make translations` would change nothing.
TEST(Catalogues, AreUpToDateWithTheSources)
{
    const QDir checkedIn(test::sourceTreeFile(u"translations"_s));
    // Sorted by name, because the comparison below depends on the order. A new language therefore
    // has to be added to that list too.
    const QStringList names = checkedIn.entryList({u"quondeck_*.ts"_s}, QDir::Files, QDir::Name);
    EXPECT_EQ(names,
        (QStringList {u"quondeck_de.ts"_s, u"quondeck_en.ts"_s, u"quondeck_es.ts"_s, u"quondeck_fr.ts"_s,
            u"quondeck_hi.ts"_s, u"quondeck_it.ts"_s, u"quondeck_ja.ts"_s, u"quondeck_pt_BR.ts"_s, u"quondeck_ru.ts"_s,
            u"quondeck_zh_CN.ts"_s}));
    // The script rewrites the folder it is given, so it gets copies and the source tree stays
    // untouched.
    const test::TempDir copies;
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(checkedIn.filePath(name), copies.file(name)));

    QProcess update;
    update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    update.start(test::sourceTreeFile(u"scripts/update-translations"_s), {copies.path()});
    // The exit code is worth reading only once the script has ended; it has two minutes.
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0);
    // Comparing inside EXPECT_TRUE makes a failure print the advice below instead of the contents
    // of both files.
    for (const QString& name : names)
        EXPECT_TRUE(contents(copies.file(name)) == contents(checkedIn.filePath(name)))
            << name.toStdString() << " is out of date with the sources: run make translations";
}

TEST(Catalogues, KeepWhatTheSourceTextsNeed)
{
    const QDir checkedIn(test::sourceTreeFile(u"translations"_s));
    for (const QString& name : checkedIn.entryList({u"quondeck_*.ts"_s}, QDir::Files)) {
        // Cuts the nine characters of "quondeck_" and the three of ".ts", so "quondeck_pt_BR.ts"
        // gives "pt_BR".
        const QString language = name.mid(9).chopped(3);
        // Languages not yet complete are checked as well, for comments, plural counts, markers and
        // accelerators.
        EXPECT_EQ(
            catalogueProblems(contents(checkedIn.filePath(name)), completeLanguages.contains(language)), QString())
            << name.toStdString();
    }
}

// Each fault in a one-text catalogue, told apart from the same text done right.
TEST(Catalogues, NameEachFaultOfATranslation)
{
    // One arg() call fills both places in a single pass, so %1 and %2 inside the message text
    // survive.
    const auto catalogue = [](const char* language, const char* message) {
        return u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"%1\" "
               "sourcelanguage=\"en\"><context><name>X</name>%2</context></TS>"_s
                   .arg(QLatin1String(language), QString::fromUtf8(message))
                   .toUtf8();
    };
    // Each expected text starts with the context X and the quoted source. Russian needs three
    // plural forms, so two are a fault, while a single one is right for Japanese. The same empty
    // German text passes when the language is still in work and gives two lines when it is
    // complete.
    const struct {
        const char* language;
        const char* message;
        bool complete;
        QString problem; // empty: none
    } cases[] = {
        {"de",
            "<message><source>Copy %1 to %2</source><extracomment>c</extracomment>"
            "<translation>%2 nach %1 kopieren</translation></message>",
            true, {}},
        {"de",
            "<message><source>Copy %1 to %2</source><extracomment>c</extracomment>"
            "<translation>%1 kopieren</translation></message>",
            false, u"X \"Copy %1 to %2\": placeholders %1 in \"%1 kopieren\""_s},
        {"de",
            "<message><source>%L1 bytes</source><extracomment>c</extracomment>"
            "<translation>%1 Bytes</translation></message>",
            false, u"X \"%L1 bytes\": placeholders %1 in \"%1 Bytes\""_s},
        {"de",
            "<message><source>&amp;Edit</source><extracomment>c</extracomment>"
            "<translation>Bearbeiten</translation></message>",
            false, u"X \"&Edit\": another count of \"&\" in \"Bearbeiten\""_s},
        {"de",
            "<message><source>Save &amp;&amp; &amp;Close</source><extracomment>c</extracomment>"
            "<translation>Sichern &amp;&amp; &amp;schließen</translation></message>",
            true, {}},
        {"de", "<message><source>Edit</source><translation>Bearbeiten</translation></message>", false,
            u"X \"Edit\": no translator comment"_s},
        {"ru",
            "<message numerus=\"yes\"><source>%n files</source><extracomment>c</extracomment><translation>"
            "<numerusform>%n файл</numerusform><numerusform>%n файла</numerusform></translation></message>",
            false, u"X \"%n files\": 2 plural forms"_s},
        {"ja",
            "<message numerus=\"yes\"><source>%n files</source><extracomment>c</extracomment><translation>"
            "<numerusform>%n 個のファイル</numerusform></translation></message>",
            true, {}},
        // The form for one may leave %n out, and one of two forms may still be open.
        {"de",
            "<message numerus=\"yes\"><source>%n files</source><extracomment>c</extracomment><translation>"
            "<numerusform>eine Datei</numerusform><numerusform></numerusform></translation></message>",
            false, {}},
        {"de",
            "<message><source>Edit</source><extracomment>c</extracomment>"
            "<translation type=\"unfinished\"></translation></message>",
            false, {}},
        {"de",
            "<message><source>Edit</source><extracomment>c</extracomment>"
            "<translation type=\"unfinished\"></translation></message>",
            true, u"X \"Edit\": not translated\nX \"Edit\": unfinished"_s},
        {"de",
            "<message><source>Edit</source><extracomment>c</extracomment>"
            "<translation type=\"unfinished\">Bearbeiten</translation></message>",
            true, u"X \"Edit\": unfinished"_s},
    };
    for (const auto& each : cases)
        EXPECT_EQ(catalogueProblems(catalogue(each.language, each.message), each.complete), each.problem)
            << each.message;
    // The tags do not match here. Only the start is compared, since the rest is the XML reader's
    // own wording.
    EXPECT_TRUE(catalogueProblems("<TS><context><name>X</message></TS>", false).startsWith(u"does not parse: "_s));
}

} // namespace
} // namespace quon

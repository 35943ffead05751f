/*
 * Checks a settings store that keeps typed values in a JSON file: what reads back, when the file
 * is replaced, how an undecodable file is set aside and what happens when saving fails. Many
 * checks reopen the path or read its bytes, so that they judge the file and not the values in
 * memory. The failure tests create real causes with small mounts and folder permissions. Their
 * shared helpers return 0 or the number of the failed step instead of asserting, because they also
 * run inside runUnprivileged(), which hands back a number.
 */
#include "model/settings/UserDefaults.h"
#include "model/settings/AppSettings.h"
#include "support/SettingsFixtures.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using quon::UserDefaults;
using namespace Qt::Literals::StringLiterals;

namespace {

// Gives empty bytes for a missing file too, so a match with non-empty bytes also proves that the
// file exists.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(UserDefaults, ValuesKeepTheirTypesAcrossReopening)
{
    quon::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("Quondeck/Quondeck.json"));
    {
        UserDefaults defaults(path);
        defaults.set(QStringLiteral("int"), 42);
        // 2 to the power of 40 does not fit in 32 bits, so this would fail if integers went
        // through an int on the way.
        defaults.set(QStringLiteral("big"), qint64(1) << 40);
        defaults.set(QStringLiteral("real"), 2.5);
        defaults.set(QStringLiteral("flag"), false);
        defaults.set(QStringLiteral("text"), QStringLiteral("12"));
        defaults.set(QStringLiteral("list"), QStringList {QStringLiteral("a"), QStringLiteral("b")});
        defaults.set(QStringLiteral("map"), QVariantMap {{QStringLiteral("k"), 1.5}});
        // The length is given because the leading zero byte would end a C string. 0xFF is not
        // valid UTF-8, so these bytes cannot go into JSON as plain text.
        defaults.set(QStringLiteral("data"), QByteArray("\x00\xFF{", 3));
    }
    UserDefaults reopened(path);
    EXPECT_EQ(reopened.integerObject(QStringLiteral("int")), 42);
    EXPECT_EQ(reopened.integerObject(QStringLiteral("big")), qint64(1) << 40);
    EXPECT_EQ(reopened.object(QStringLiteral("real")).toDouble(), 2.5);
    EXPECT_EQ(reopened.flagObject(QStringLiteral("flag")), false);
    EXPECT_EQ(reopened.text(QStringLiteral("text")), QStringLiteral("12"));
    // Text made of digits stays text: the strict integer read refuses it after reopening.
    EXPECT_EQ(reopened.integerObject(QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(reopened.textList(QStringLiteral("list")), (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(reopened.numberMap(QStringLiteral("map"))->value(QStringLiteral("k")), 1.5);
    EXPECT_EQ(reopened.object(QStringLiteral("data")).toByteArray(), QByteArray("\x00\xFF{", 3));
    EXPECT_TRUE(QJsonDocument::fromJson(contents(path)).isObject());
}

TEST(UserDefaults, AnUnchangedValueLeavesTheFileAlone)
{
    quon::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("Quondeck.json"));
    // The inode number shows whether the file was replaced, since a save is expected to put a new
    // file in its place. Zero stands for a failed stat, which the ASSERT below rules out before
    // the numbers are compared.
    const auto inode = [&path] {
        struct stat status { };
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    UserDefaults defaults(path);
    defaults.set(u"map"_s, QVariantMap {{u"k"_s, u"v"_s}});
    defaults.set(u"flag"_s, false);
    const ino_t written = inode();
    ASSERT_NE(written, ino_t(0));
    defaults.set(u"map"_s, QVariantMap {{u"k"_s, u"v"_s}});
    defaults.set(u"flag"_s, false);
    EXPECT_EQ(inode(), written) << "an equal value is not written again";
    // Equal as numbers but of another type: written, so typed reads see what was set.
    defaults.set(u"flag"_s, 0);
    EXPECT_NE(inode(), written);
    EXPECT_EQ(UserDefaults(path).integerObject(u"flag"_s), 0);
}

TEST(UserDefaults, TypedReadsRefuseValuesOfTheWrongKind)
{
    quon::test::TempDir dir;
    UserDefaults defaults(dir.file(QStringLiteral("d.json")));
    struct Case {
        QVariant stored;
        std::optional<QString> text;
        // integer() and flag() convert what they can and otherwise give 0 or false: 12.7 reads as
        // 12, "yes" as true and "x" as false. The optional reads accept just their own kind, so
        // integerObject() refuses 12.7 and true although integer() gives 12 and 1.
        qint64 integer;
        bool flag;
        std::optional<bool> flagObject;
        std::optional<qint64> integerObject;
        bool textList;
    };
    const Case cases[] = {
        {QVariant(), std::nullopt, 0, false, std::nullopt, std::nullopt, false},
        {QStringLiteral("7"), QStringLiteral("7"), 7, true, std::nullopt, std::nullopt, false},
        {QStringLiteral("yes"), QStringLiteral("yes"), 0, true, std::nullopt, std::nullopt, false},
        {QStringLiteral("x"), QStringLiteral("x"), 0, false, std::nullopt, std::nullopt, false},
        {true, std::nullopt, 1, true, true, std::nullopt, false},
        {12, std::nullopt, 12, true, std::nullopt, 12, false},
        {12.7, std::nullopt, 12, true, std::nullopt, std::nullopt, false},
        {QStringList {QStringLiteral("a")}, std::nullopt, 0, false, std::nullopt, std::nullopt, true},
        {QVariantList {QStringLiteral("a"), 1}, std::nullopt, 0, false, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        // An invalid QVariant stands for an absent key. Removing the key keeps that case
        // independent of its place in the table, as the cases share one key.
        if (c.stored.isValid())
            defaults.set(QStringLiteral("k"), c.stored);
        else
            defaults.remove(QStringLiteral("k"));
        EXPECT_EQ(defaults.text(QStringLiteral("k")), c.text);
        EXPECT_EQ(defaults.integer(QStringLiteral("k")), c.integer);
        EXPECT_EQ(defaults.flag(QStringLiteral("k")), c.flag);
        EXPECT_EQ(defaults.flagObject(QStringLiteral("k")), c.flagObject);
        EXPECT_EQ(defaults.integerObject(QStringLiteral("k")), c.integerObject);
        EXPECT_EQ(defaults.textList(QStringLiteral("k")).has_value(), c.textList);
    }
}

TEST(UserDefaults, MapsAndJsonReadOnlyTheirOwnShapes)
{
    quon::test::TempDir dir;
    UserDefaults defaults(dir.file(QStringLiteral("d.json")));
    defaults.set(QStringLiteral("texts"), QVariantMap {{QStringLiteral("a"), QStringLiteral("b")}});
    // One value of another kind spoils the whole map: the number beside the text makes textMap()
    // return nothing, not just the text part.
    defaults.set(
        QStringLiteral("mixed"), QVariantMap {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("n"), 1}});
    // json() parses stored bytes as a JSON document, and it also accepts a map that was stored
    // directly. The "broken" bytes lack the closing bracket, so they give nothing.
    defaults.set(QStringLiteral("data"), QByteArray(R"([{"x":1}])"));
    defaults.set(QStringLiteral("broken"), QByteArray(R"([{"x":1})"));
    EXPECT_EQ(defaults.textMap(QStringLiteral("texts"))->value(QStringLiteral("a")), QStringLiteral("b"));
    EXPECT_FALSE(defaults.textMap(QStringLiteral("mixed")));
    EXPECT_FALSE(defaults.numberMap(QStringLiteral("texts")));
    EXPECT_EQ(defaults.json(QStringLiteral("data"))->toArray().at(0).toObject().value(QStringLiteral("x")).toInt(), 1);
    EXPECT_FALSE(defaults.json(QStringLiteral("broken")));
    EXPECT_EQ(
        defaults.json(QStringLiteral("texts"))->toObject().value(QStringLiteral("a")).toString(), QStringLiteral("b"));
    EXPECT_FALSE(defaults.json(QStringLiteral("missing")));
}

TEST(UserDefaults, AFileThatDoesNotDecodeIsKeptAsideAndNeverEmptied)
{
    struct Case {
        QByteArray bytes;
        QStringList readable; // keys that still read
    };
    // Members are recovered from the front up to the first one that does not decode. In the first
    // case the cut-off "theme" is lost, while the comma and the brace inside the strings of
    // "recent" must not be taken for structure. In the second, "tru" ends the recovery, so "c" is
    // lost although it is well formed. A top-level array has no members to recover.
    const Case cases[] = {
        {R"({"listFontSize": 14, "recent": ["a,b", {"x": "}"}], "theme": "li)",
            {QStringLiteral("listFontSize"), QStringLiteral("recent")}},
        {R"({"a": 1, "b": tru, "c": 3})", {QStringLiteral("a")}},
        {"not json at all", {}},
        {R"(["an", "array"])", {}},
        {QByteArray("\xFF\xFE{", 3), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        quon::test::TempDir dir;
        const QString path = dir.write(QStringLiteral("Quondeck.json"), c.bytes);
        UserDefaults defaults(path);
        QStringList readable = defaults.keys();
        // The order of keys() is not part of the check, so the expected lists in the table must be
        // written in sorted order.
        readable.sort();
        EXPECT_EQ(readable, c.readable);
        EXPECT_FALSE(defaults.contains(QStringLiteral("theme")));
        // The copy must exist as soon as the store is built, before a change can replace the
        // original, and the later write must leave it as it was.
        EXPECT_EQ(contents(path + QStringLiteral(".bad")), c.bytes);
        defaults.set(QStringLiteral("theme"), QStringLiteral("dark"));
        EXPECT_EQ(contents(path + QStringLiteral(".bad")), c.bytes);
        const QJsonObject written = QJsonDocument::fromJson(contents(path)).object();
        EXPECT_EQ(written.value(QStringLiteral("theme")).toString(), QStringLiteral("dark"));
        // The recovered members are written back with the new one: the first case ends with 2 + 1
        // = 3 keys.
        EXPECT_EQ(written.size(), c.readable.size() + 1);
    }
}

TEST(UserDefaults, EachBadFileGetsItsOwnPlaceAside)
{
    quon::test::TempDir dir;
    const QString path = dir.write(QStringLiteral("Quondeck.json"), "first{");
    {
        UserDefaults defaults(path);
    }
    // A second bad file appears while the first copy is still there. It must take the next free
    // name and not overwrite that copy.
    dir.write(QStringLiteral("Quondeck.json"), "second{");
    {
        UserDefaults defaults(path);
    }
    EXPECT_EQ(contents(path + QStringLiteral(".bad")), "first{");
    EXPECT_EQ(contents(path + QStringLiteral(".bad.1")), "second{");
}

TEST(UserDefaults, StandardPathFollowsXdgConfigHome)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(UserDefaults::standardPath(), QStringLiteral("/cfg/Quondeck/Quondeck.json"));
    // A relative value is ignored and the path falls back to .config. The start of that path
    // depends on the user's home folder, so just its end is compared.
    qputenv("XDG_CONFIG_HOME", "relative");
    EXPECT_TRUE(UserDefaults::standardPath().endsWith(QStringLiteral("/.config/Quondeck/Quondeck.json")));
    qputenv("XDG_CONFIG_HOME", saved);
}

namespace {

// Builds the store over a bad file that cannot be kept aside and uses it: 0 when
// the members that read are there, the problem is told and the file never changes.
int runsOnWhatReadsAndLeavesTheFileAlone(const QString& path, const QByteArray& bad)
{
    {
        UserDefaults defaults(path);
        const quon::AppSettings settings(defaults);
        // The problem has to be reported right after construction, before any value is changed.
        if (!defaults.problem())
            return 1;
        // Both values come from the members that still decode in the truncated file.
        if (settings.fontSize() != 14 || settings.leftPath() != QStringLiteral("/srv/left"))
            return 2;
        // The change must be readable in memory even though it may not reach the file.
        defaults.set(QStringLiteral("theme"), QStringLiteral("light"));
        if (defaults.text(QStringLiteral("theme")) != QStringLiteral("light"))
            return 3;
    }
    // Compared after the store is destroyed, so that a write made on destruction would be caught
    // as well.
    if (contents(path) != bad)
        return 4;
    // A leftover ".bad" file would mean that an incomplete copy was left behind.
    return QFile::exists(path + QStringLiteral(".bad")) ? 5 : 0;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

} // namespace

TEST(UserDefaults, ABadFileThatCannotBeKeptAsideIsNeverWritten)
{
    const QByteArray bad = quon::test::truncatedSettings();
    {
        SCOPED_TRACE("no room for a copy");
        // The mount holds 1 MB, so this case depends on the bad file being large enough that a
        // second copy does not fit beside it.
        const quon::test::TmpfsMount disk("tmpfs", "size=1m");
        ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
        const QString path = disk.file(QStringLiteral("Quondeck.json"));
        writeFile(path, bad);
        EXPECT_EQ(runsOnWhatReadsAndLeavesTheFileAlone(path, bad), 0);
    }
    {
        SCOPED_TRACE("read-only folder, normal user");
        const quon::test::TempDir dir;
        const QString path = dir.write(QStringLiteral("config/Quondeck.json"), bad);
        // The outer folder is opened so that another user can pass through it, and the inner one
        // loses its write permission, so no copy can be created there. When running as root the
        // file is also handed to user 65534; otherwise "true" just keeps the command chain going.
        ASSERT_EQ(quon::test::shell(
                      QStringLiteral("chmod 0755 %1 && %2 && chmod 0555 %3")
                          .arg(quon::test::shellQuote(dir.path()),
                              quon::test::isRoot() ? u"chown 65534 "_s + quon::test::shellQuote(path) : u"true"_s,
                              quon::test::shellQuote(dir.file(QStringLiteral("config")))))
                      .status,
            0);
        // Root is not held back by permission bits, so the folder would not block anything without
        // dropping privileges.
        EXPECT_EQ(quon::test::runUnprivileged([&] { return runsOnWhatReadsAndLeavesTheFileAlone(path, bad); }), 0);
    }
}

namespace {

// A store whose file can be written, then not, then again: 0 when the failure is
// told once with the system's reason, the file keeps what it last held, the values
// live on in memory, and the next change after the cause went writes all of them;
// a later failure is told again.
int tellsOnceAndSavesAgain(const QString& path, const std::function<void()>& block,
    const std::function<void()>& unblock, const QString& reason)
{
    UserDefaults defaults(path);
    QStringList told;
    QObject::connect(&defaults, &UserDefaults::saveFailed, [&told](const QString& why) { told << why; });
    // This save succeeds, so 13 is what the file must still hold during the failure.
    defaults.set(u"fontSize"_s, 13);
    if (defaults.saveFailure() || !told.isEmpty())
        return 1;
    block();
    // Two saves fail in a row but one message is expected. The reason stays available from
    // saveFailure() until a save succeeds.
    defaults.set(u"theme"_s, u"light"_s);
    defaults.set(u"fontSize"_s, 15);
    if (told != QStringList {reason} || defaults.saveFailure() != reason)
        return 2;
    // Memory has the new theme, while a second store opened on the same path still reads 13 and
    // not 15.
    if (defaults.text(u"theme"_s) != u"light"_s || UserDefaults(path).integer(u"fontSize"_s) != 13)
        return 3;
    unblock();
    // Unblocking saves nothing by itself. This change carries the earlier "light" and 15 into the
    // file with it and clears the failure.
    defaults.set(u"shortSizes"_s, true);
    const UserDefaults again(path);
    if (defaults.saveFailure() || again.text(u"theme"_s) != u"light"_s || again.integer(u"fontSize"_s) != 15
        || !again.flag(u"shortSizes"_s))
        return 4;
    // The successful save has reset the reporting, so this new failure is told again and brings
    // the total to 2. It also shows that remove() saves just as set() does.
    block();
    defaults.remove(u"theme"_s);
    unblock();
    return told.size() == 2 ? 0 : 5;
}

} // namespace

TEST(UserDefaults, AChangeThatCannotBeSavedIsToldOnceAndSavedWithTheNextOne)
{
    {
        SCOPED_TRACE("a full disk");
        const quon::test::TmpfsMount disk("tmpfs", "size=64k");
        ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
        // This must be the file that fill() uses to take up the space, because removing it is what
        // makes room again.
        const QString filler = disk.file(u"filler"_s);
        EXPECT_EQ(tellsOnceAndSavesAgain(
                      disk.file(u"Quondeck/Quondeck.json"_s), [&] { disk.fill(); }, [&] { QFile::remove(filler); },
                      u"No space left on device"_s),
            0);
    }
    {
        SCOPED_TRACE("a read-only folder, normal user");
        const quon::test::TempDir dir;
        const QString folder = dir.mkdir(u"config"_s);
        // Another user must be able to pass through the outer folder to reach the one inside it.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        if (quon::test::isRoot()) {
            // The callbacks below change the folder's mode without root rights, which a folder's
            // owner alone may do, so the folder has to belong to the user they run as.
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }
        const QByteArray bytes = QFile::encodeName(folder);
        // Taking write permission from the folder stops new files from being created in it, so a
        // save fails while the old file stays readable. The expected reason is the system's own
        // text for that error.
        EXPECT_EQ(quon::test::runUnprivileged([&] {
            return tellsOnceAndSavesAgain(
                folder + u"/Quondeck.json"_s, [&] { ::chmod(bytes.constData(), 0555); },
                [&] { ::chmod(bytes.constData(), 0755); }, u"Permission denied"_s);
        }),
            0);
    }
}

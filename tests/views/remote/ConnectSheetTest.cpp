// The connect sheet: reading addresses and ssh's host names, and the sheet itself.
#include "views/remote/ConnectSheet.h"
#include "core/remote/SSHConfigHosts.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

using namespace quon;

namespace {

// The expected parts of an address. The optional ones keep "not given" apart from a value: "host"
// has no path, while "host/" has the path "/".
struct Parsed {
    std::optional<QString> user;
    QString host;
    std::optional<int> port;
    std::optional<QString> path;
};

TEST(ConnectSheet, AddressesNameAHostAndMaybeAFolder)
{
    // Rows without a value must be refused. Ports run from 1 to 65535, with 0 and 65536 just
    // outside. Brackets keep the colons of an IPv6 address apart from the one before the port.
    // Spaces are trimmed at the ends but refused inside. A host starting with "-" is refused,
    // after a user name too, because ssh could read such a word as an option.
    const std::pair<QString, std::optional<Parsed>> cases[] = {
        {u"user@host:2222/srv/data"_qs, Parsed {u"user"_qs, u"host"_qs, 2222, u"/srv/data"_qs}},
        {u"SFTP://host"_qs, Parsed {std::nullopt, u"host"_qs, std::nullopt, std::nullopt}},
        {u"sftp://"_qs, std::nullopt},
        {u"host/"_qs, Parsed {std::nullopt, u"host"_qs, std::nullopt, u"/"_qs}},
        {u" \thost:65535 \t"_qs, Parsed {std::nullopt, u"host"_qs, 65535, std::nullopt}},
        {u"[fe80::1]:2222/tmp"_qs, Parsed {std::nullopt, u"fe80::1"_qs, 2222, u"/tmp"_qs}},
        {u"[fe80::1]:ssh"_qs, Parsed {std::nullopt, u"fe80::1"_qs, std::nullopt, std::nullopt}},
        {u"[fe80::1]x"_qs, std::nullopt},
        {u"user@host:"_qs, std::nullopt},
        {u"host:ssh"_qs, std::nullopt},
        {u"host:0"_qs, std::nullopt},
        {u"host:65536"_qs, std::nullopt},
        {u"host:~/projects"_qs, std::nullopt},
        {u"a b"_qs, std::nullopt},
        {u"-oProxyCommand=x"_qs, std::nullopt},
        {u"ann@-oProxyCommand=x"_qs, std::nullopt},
        {u""_qs, std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = ConnectSheet::parse(text);
        // Stops on a mismatch, so that below this line both sides hold a value or neither does.
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << text.toStdString();
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->first, RemoteHost(expected->user, expected->host, expected->port)) << text.toStdString();
        EXPECT_EQ(parsed->second, expected->path) << text.toStdString();
    }
    // Never a shell: such a host reaches ssh as one argument after "--", and fails to resolve there.
    EXPECT_EQ(ConnectSheet::parse(u"host;id"_qs)->first.host, u"host;id"_qs);
}

TEST(ConnectSheet, ConfigHostsAreNamesNotPatterns)
{
    // The first line gives alpha and beta; the wildcard, the negated name and the comment drop
    // out. HOST=delta counts in spite of its case, indent and equals sign. U+2028 ends a line like
    // a newline, so the second Host there is a keyword and not a name. The repeated alpha is
    // listed once, at its first place, and a#b stays whole because "#" starts a comment only at
    // the start of a word.
    const QString config = u"Host alpha beta web-* !gamma #old\r\n  HOST=delta\n\nMatch host epsilon\n"
                           "# Host commented\nhost alpha\u2028Host a#b ep?silon"_qs;
    EXPECT_EQ(SSHConfigHosts::parse(config), (QStringList {u"alpha"_qs, u"beta"_qs, u"delta"_qs, u"a#b"_qs}));
}

// Both sheets that offer the hosts read the file when they open: a huge one
// gives its names in one pass, one that is not UTF-8 gives none.
TEST(ConnectSheet, ConfigHostsOfAHugeOrUndecodableFile)
{
    test::TempDir dir;
    QByteArray huge;
    // Each round adds two new names in about 33 bytes, so 10 MiB take some 315,000 rounds and give
    // about 630,000 names. All of them differ, the hardest case for dropping duplicates: searching
    // a plain list for each would take quadratic time.
    for (int line = 0; huge.size() < 10 * 1024 * 1024; ++line)
        huge += "Host h" + QByteArray::number(line) + "a h" + QByteArray::number(line) + "b\n  User ann\n";
    QFile file(dir.file(u"config"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(huge) == huge.size());
    // Closing writes out what QFile still buffers, before the file is read by its name.
    file.close();
    const QStringList names = SSHConfigHosts::parse(SSHConfigHosts::read(file.fileName()));
    ASSERT_GT(names.size(), 600000);
    EXPECT_EQ(names.first(), u"h0a"_qs);
    // The last name is whole, so the end of the file was not cut off.
    EXPECT_EQ(names.last().back(), u'b');
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The byte E9 before a newline is not valid UTF-8. It costs the whole file, the readable
    // second line included.
    file.write("Host caf\xe9\nHost plain\n");
    file.close();
    EXPECT_EQ(SSHConfigHosts::read(file.fileName()), QString());
    EXPECT_EQ(SSHConfigHosts::read(dir.file(u"missing"_qs)), QString());
}

TEST(ConnectSheet, RecentHostsComeFirstAndConnectHandsOnTheAddress)
{
    // h2 is in both lists but gets one row, which makes three: the recent u@h1 and h2, then h3.
    // The field starts with the first recent host.
    ConnectSheet sheet({u"u@h1"_qs, u"h2"_qs}, {u"h2"_qs, u"h3"_qs});
    sheet.show();
    ASSERT_EQ(sheet.hosts()->count(), 3);
    EXPECT_EQ(sheet.hosts()->item(2)->data(Qt::UserRole).toString(), u"h3"_qs);
    EXPECT_EQ(sheet.field()->text(), u"u@h1"_qs);
    EXPECT_TRUE(test::saveScreenshots(&sheet, u"connect-sheet"_qs));

    QList<ConnectSheet::Address> connected;
    QObject::connect(&sheet, &ConnectSheet::connectTo, [&](const RemoteHost& host, const std::optional<QString>& path) {
        connected.append({host, path});
    });
    // An address that parse refuses must block both ways to connect, the button and the Return
    // key.
    sheet.field()->setText(u"host:~/x"_qs);
    EXPECT_FALSE(sheet.connectButton()->isEnabled());
    QTest::keyClick(sheet.field(), Qt::Key_Return);
    EXPECT_TRUE(connected.isEmpty());
    sheet.field()->setText(u"ann@box:2222/srv"_qs);
    QTest::keyClick(sheet.field(), Qt::Key_Return);
    ASSERT_EQ(connected.size(), 1);
    EXPECT_EQ(connected[0].first, RemoteHost(u"ann"_qs, u"box"_qs, 2222));
    EXPECT_EQ(connected[0].second, u"/srv"_qs);
    EXPECT_FALSE(sheet.isVisible());

    ConnectSheet empty({}, {});
    // This sheet is not shown, so isVisible would be false in any case; isVisibleTo tells whether
    // the list itself was hidden.
    EXPECT_FALSE(empty.hosts()->isVisibleTo(&empty));
    EXPECT_TRUE(empty.field()->text().isEmpty());
}

} // namespace

/*
 * Checks the bytes that TDSLogin7::encode() produces and the length limit it enforces. The tests
 * of whole records start from sample(), change a field or two, and read the result back at fixed
 * little-endian positions. offsetTable() collects the offset and count pairs, so one comparison
 * shows whether each field starts where the one before it ends.
 */
#include "core/sql/tds/TDSLogin7.h"
#include "core/sql/SQLError.h"
#include "support/PrintQString.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

quint16 u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The offset and count pairs of the record, in their order.
QList<std::pair<int, int>> offsetTable(const QByteArray& record)
{
    QList<std::pair<int, int>> out;
    // Offsets are in bytes from the record's start, counts in UTF-16 units. The step from 68 to 78
    // passes over six bytes that hold no pair.
    for (int at : {36, 40, 44, 48, 52, 56, 60, 64, 68, 78, 82, 86})
        out.append({u16At(record, at), u16At(record, at + 2)});
    return out;
}

TDSLogin7 sample()
{
    TDSLogin7 login;
    login.hostName = u"host5"_s;
    login.userName = u"sa"_s;
    login.password = u"pw\U0001F600"_s; // four UTF-16 units
    login.appName = u"Quondeck"_s;
    login.serverName = u"db1"_s;
    login.database = u"sales1"_s;
    login.timeZoneMinutes = -210;
    return login;
}

} // namespace

TEST(TDSLogin7, OffsetsFollowTheFieldsWithoutGaps)
{
    const QByteArray record = sample().encode();
    // 94 fixed bytes, then 36 units of two bytes each: 94 + 72 = 166. The second 8 is text that
    // encode() adds without sample() setting it.
    const int end = 94 + 2 * (5 + 2 + 4 + 8 + 3 + 8 + 6);
    EXPECT_EQ(qFromLittleEndian<quint32>(record.constData()), quint32(end));
    EXPECT_EQ(record.size(), end);
    const QList<std::pair<int, int>> expected = {{94, 5}, {104, 2}, {108, 4}, {116, 8}, {132, 3}, {138, 0}, {138, 8},
        {154, 0}, {154, 6}, {end, 0}, {end, 0}, {end, 0}};
    EXPECT_EQ(offsetTable(record), expected);
    EXPECT_EQ(record.mid(4, 4).toHex(), "04000074");
    EXPECT_EQ(record.mid(24, 4).toHex(), "e0020000");
    EXPECT_EQ(record.mid(28, 4).toHex(), "2effffff"); // UTC-3:30
    EXPECT_EQ(record.mid(94, 10).toHex(), "68006f00730074003500");
}

TEST(TDSLogin7, AbsentDatabaseEndsAtTheEndOffset)
{
    TDSLogin7 login = sample();
    login.database.clear();
    login.password.clear();
    const QByteArray record = login.encode();
    const auto table = offsetTable(record);
    EXPECT_EQ(table[2].second, 0);
    // An empty field still carries an offset. With no text after the database, that offset is the
    // record's size.
    EXPECT_EQ(table[8], std::make_pair(int(record.size()), 0));
}

TEST(TDSLogin7, PasswordIsNibbleSwappedAndMasked)
{
    // 'a' = 0x61 0x00: swapped 0x16 ^ 0xA5 = 0xB3, 0x00 ^ 0xA5 = 0xA5.
    EXPECT_EQ(TDSLogin7::obfuscate(u"a"_s).toHex(), "b3a5");
    EXPECT_TRUE(TDSLogin7::obfuscate(QString()).isEmpty());
}

TEST(TDSLogin7, FieldsOverTheLimitFailBeforeAnythingIsSent)
{
    const QString long129(129, u'x');
    const std::pair<QString TDSLogin7::*, QString> fields[] = {{&TDSLogin7::hostName, u"host name"_s},
        {&TDSLogin7::userName, u"user name"_s}, {&TDSLogin7::password, u"password"_s},
        {&TDSLogin7::serverName, u"server name"_s}, {&TDSLogin7::database, u"database name"_s}};
    for (const auto& [field, name] : fields) {
        // A fresh sample each round, so the 129 characters left in the previous field cannot cause
        // this round's error.
        TDSLogin7 login = sample();
        login.*field = QString(128, u'x');
        EXPECT_NO_THROW(login.encode()) << qPrintable(name);
        login.*field = long129;
        try {
            login.encode();
            // Reached only if encode() accepts 129 characters. The failure is non-fatal, so the
            // remaining fields are still tried.
            ADD_FAILURE() << qPrintable(name);
        } catch (const SQLError& error) {
            EXPECT_EQ(error.kind(), SQLError::Kind::unsupported);
            EXPECT_EQ(error.message(), name + u" longer than 128 characters"_s);
        }
    }
}

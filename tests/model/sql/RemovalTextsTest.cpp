// The words of the removal alert: title, message and button, by what is removed.
#include "model/sql/PendingRemoval.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// Database and schema are filled in as well, so a title that used more than the bare name would
// fail.
TableInfo removableTable(const QString& name, TableInfo::Kind kind = TableInfo::Kind::table)
{
    TableInfo table;
    table.ref = TableRef {u"shop"_s, u"sales"_s, name};
    table.kind = kind;
    return table;
}

// The names run from t1 to t<count>, which lets the expected lists be written out by hand.
QList<TableInfo> numbered(int count, TableInfo::Kind kind = TableInfo::Kind::table)
{
    QList<TableInfo> tables;
    for (int n = 1; n <= count; ++n)
        tables.append(removableTable(u"t%1"_s.arg(n), kind));
    return tables;
}

const QString tableSentence
    = u"DROP TABLE on the server: the table and every row in it are gone for good. There is no undo."_s;
// Also expected for a mix of tables and views, since one table among them is enough to lose rows.
const QString tablesSentence
    = u"DROP TABLE on the server: the tables and every row in them are gone for good. There is no undo."_s;
const QString viewSentence = u"DROP VIEW on the server. The data shown stays where it is."_s;

struct Case {
    const char* what;
    QList<TableInfo> tables;
    QString title;
    QString message;
    QString verb;
};

TEST(RemovalTexts, TablesAndViewsWordTheirAlert)
{
    const TableInfo view = removableTable(u"recent"_s, TableInfo::Kind::view);
    // Twelve names are the most a message lists. With thirteen the same twelve are followed by ",
    // …", while the title still gives the full number.
    const QString twelve = u"t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12"_s;
    const QList<Case> cases {
        // The bare name, without the schema "sales".
        {"one table", {removableTable(u"orders"_s)}, u"Drop the table “orders”?"_s, tableSentence, u"Drop Table"_s},
        {"one view", {view}, u"Drop the view “recent”?"_s, viewSentence, u"Drop View"_s},
        {"two tables and a view", {removableTable(u"a"_s), view, removableTable(u"b"_s)}, u"Drop 3 tables and views?"_s,
            u"a, recent, b\n\n"_s + tablesSentence, u"Drop Tables And Views"_s},
        {"four views", numbered(4, TableInfo::Kind::view), u"Drop 4 views?"_s, u"t1, t2, t3, t4\n\n"_s + viewSentence,
            u"Drop Views"_s},
        {"twelve tables", numbered(12), u"Drop 12 tables?"_s, twelve + u"\n\n"_s + tablesSentence, u"Drop Tables"_s},
        {"thirteen tables", numbered(13), u"Drop 13 tables?"_s, twelve + u", …\n\n"_s + tablesSentence,
            u"Drop Tables"_s},
        {"a name with a newline", {removableTable(u"new\nline"_s)}, u"Drop the table “new\nline”?"_s, tableSentence,
            u"Drop Table"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Title, message and button must follow from the tables alone: the id is random and the
        // second member is null.
        const PendingRemoval removal {QUuid::createUuid(), PendingRemoval::Tables {c.tables, nullptr}};
        EXPECT_EQ(removal.title(), c.title);
        EXPECT_EQ(removal.message(), c.message);
        EXPECT_EQ(removal.verb(), c.verb);
    }
}

// A profile in place of tables selects the other wording. The title quotes the profile's name,
// "Shop", and not its host, and the message has to make clear that the server is left alone.
TEST(RemovalTexts, AConnectionGoesFromTheListAndTheKeyringOnly)
{
    ConnectionProfile profile(QUuid::createUuid(), u"Shop"_s, DatabaseDriver::postgres, u"db.example"_s, std::nullopt,
        u"ann"_s, {}, TLSMode::verify);
    const PendingRemoval removal {QUuid::createUuid(), profile};
    // Unlike the message for several tables, nothing is listed ahead of the sentence here, because
    // the title already names the one thing that goes.
    EXPECT_EQ(removal.title(), u"Remove the connection “Shop”?"_s);
    EXPECT_EQ(removal.message(),
        u"Only the entry in this list and its password in the keyring go; nothing on the server changes."_s);
    EXPECT_EQ(removal.verb(), u"Remove"_s);
}

} // namespace

/*
 * Checks how SQLScript::split cuts a script into statements for each SQL dialect, and that text,
 * line and range of a statement agree. expectSplitWellFormed knows no SQL and compares only
 * positions with the text, while the tables of cases say which statements are expected.
 * splitChecked joins the two for tests that compare texts; tests that need positions build
 * statements with statementAt. The last two tests leave fixed cases behind: one assembles scripts
 * from random pieces, the other feeds in huge or broken texts.
 */
#include "core/sql/SQLScript.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace quon {
inline void PrintTo(const SQLScript::Statement& s, std::ostream* out)
{
    *out << "{\"" << s.text.toStdString() << "\" line " << s.line << " at " << s.range.location << "+" << s.range.length
         << '}';
}
} // namespace quon

namespace {

// A statement expected at `location` of the text, with the length of its text.
SQLScript::Statement statementAt(const QString& text, int line, qsizetype location)
{
    return {text, line, {location, text.size()}};
}

// What every split must hold: ranges in order, apart, inside the text, each
// the very text of its statement on its line.
void expectSplitWellFormed(QStringView text, const QList<SQLScript::Statement>& statements)
{
    // end is where the previous statement stopped and line is the line number there; both are
    // carried from one statement to the next.
    qsizetype end = 0;
    int line = 1;
    for (const SQLScript::Statement& s : statements) {
        // Equality has to pass, since the first statement may start at 0. A failed ASSERT leaves
        // only this helper, and the caller goes on to its own comparison.
        ASSERT_GE(s.range.location, end);
        ASSERT_GT(s.range.length, 0);
        // Must hold before the text is sliced, because sliced() has undefined behaviour outside
        // the view.
        ASSERT_LE(s.range.location + s.range.length, text.size());
        ASSERT_EQ(text.sliced(s.range.location, s.range.length), s.text);
        line += int(text.sliced(end, s.range.location - end).count(u'\n'));
        ASSERT_EQ(s.line, line);
        line += int(s.text.count(u'\n'));
        end = s.range.location + s.range.length;
    }
}

QStringList statementTexts(const QList<SQLScript::Statement>& statements)
{
    QStringList result;
    for (const SQLScript::Statement& s : statements)
        result << s.text;
    return result;
}

// Uses the default string mode, as it passes no third argument. Tests about that mode call
// SQLScript::split themselves.
QStringList splitChecked(const QString& text, DatabaseDriver dialect)
{
    const QList<SQLScript::Statement> statements = SQLScript::split(text, dialect);
    expectSplitWellFormed(text, statements);
    return statementTexts(statements);
}

} // namespace

TEST(SQLScript, CutsAtTerminatorsWithCommentsBelongingToTheNextStatement)
{
    using enum DatabaseDriver;
    // In the emoji case the first statement takes 8 + 2 + 1 = 11 units; the semicolon, a line feed
    // and a blank follow at 11 to 13, so the second starts at 14. An unterminated comment gives no
    // statement when it stands alone but is kept when content precedes it.
    const struct {
        QString text;
        QList<SQLScript::Statement> expected;
    } cases[] = {
        {u""_s, {}},
        {u" ;; /* only */ ; -- note\n;\n"_s, {}},
        {u"SELECT 1;SELECT 2"_s, {statementAt(u"SELECT 1"_s, 1, 0), statementAt(u"SELECT 2"_s, 1, 9)}},
        {u"  SELECT 1  ;"_s, {statementAt(u"SELECT 1"_s, 1, 2)}},
        {u"-- note\nSELECT 1;"_s, {statementAt(u"-- note\nSELECT 1"_s, 1, 0)}},
        {u"SELECT 1; -- one\nSELECT 2"_s,
            {statementAt(u"SELECT 1"_s, 1, 0), statementAt(u"-- one\nSELECT 2"_s, 1, 10)}},
        // A character beyond the BMP is two UTF-16 units.
        {u"SELECT '\U0001F600';\n SELECT 2"_s,
            {statementAt(u"SELECT '\U0001F600'"_s, 1, 0), statementAt(u"SELECT 2"_s, 2, 14)}},
        // Only line feeds count lines; CR is a blank and is cut from the end.
        {u"SELECT 1\r\n;\rSELECT\r\n2\r\n"_s, {statementAt(u"SELECT 1"_s, 1, 0), statementAt(u"SELECT\r\n2"_s, 2, 12)}},
        // An unterminated string or comment takes the rest of the text.
        {u"SELECT 1; SELECT 'a;\nb"_s, {statementAt(u"SELECT 1"_s, 1, 0), statementAt(u"SELECT 'a;\nb"_s, 1, 10)}},
        {u"SELECT 1; /* a; b"_s, {statementAt(u"SELECT 1"_s, 1, 0)}},
        {u"SELECT 1 /* a; b"_s, {statementAt(u"SELECT 1 /* a; b"_s, 1, 0)}},
    };
    // SQL Server is left out because a semicolon ends nothing there.
    for (DatabaseDriver dialect : {mariadb, postgres, sqlite}) {
        for (const auto& c : cases)
            EXPECT_EQ(SQLScript::split(c.text, dialect), c.expected) << c.text.toStdString();
    }
}

TEST(SQLScript, ReadsEachServersQuotesAndComments)
{
    using enum DatabaseDriver;
    const struct {
        DatabaseDriver dialect;
        QString text;
        QStringList expected;
    } cases[] = {
        {mariadb, u"SELECT 'it\\'s; fine'; SELECT 'it''s; fine'"_s,
            {u"SELECT 'it\\'s; fine'"_s, u"SELECT 'it''s; fine'"_s}},
        {mariadb, u"SELECT \"a\\\";b\", `c;``d`; X"_s, {u"SELECT \"a\\\";b\", `c;``d`"_s, u"X"_s}},
        {mariadb, u"SELECT 1--x;\nSELECT 2"_s, {u"SELECT 1--x"_s, u"SELECT 2"_s}},
        {mariadb, u"SELECT 1 -- x;\n, 2; SELECT 3 --\t;\n; A --"_s,
            {u"SELECT 1 -- x;\n, 2"_s, u"SELECT 3 --\t;"_s, u"A --"_s}},
        {mariadb, u"SELECT 1 # x;\n; # y;"_s, {u"SELECT 1 # x;"_s}},
        {mariadb, u"/*!40101 SET x=1 */;/* only */;"_s, {u"/*!40101 SET x=1 */"_s}},
        {postgres, u"DO $$ BEGIN PERFORM 1; END $$; SELECT $fn$ a; $$; $fn$;"_s,
            {u"DO $$ BEGIN PERFORM 1; END $$"_s, u"SELECT $fn$ a; $$; $fn$"_s}},
        {postgres, u"SELECT 'a\\'; SELECT E'a\\'b;'; SELECT e'\\';'"_s,
            {u"SELECT 'a\\'"_s, u"SELECT E'a\\'b;'"_s, u"SELECT e'\\';'"_s}},
        // Only an E that stands alone makes an escape string; a$b$ is no dollar quote.
        {postgres, u"SELECT xE'\\'; SELECT a$b$; x $b$"_s, {u"SELECT xE'\\'"_s, u"SELECT a$b$"_s, u"x $b$"_s}},
        {postgres, u"SELECT $1; SELECT $1a$; $ab; $_1$;$_1$"_s,
            {u"SELECT $1"_s, u"SELECT $1a$"_s, u"$ab"_s, u"$_1$;$_1$"_s}},
        {postgres, u"/* a /* b */ ; */ SELECT 1;"_s, {u"/* a /* b */ ; */ SELECT 1"_s}},
        {mariadb, u"/* a /* b */ ; */ SELECT 1;"_s, {u"*/ SELECT 1"_s}},
        {sqlite, u"/* a /* b */ ; */ SELECT 1;"_s, {u"*/ SELECT 1"_s}},
        {sqlite, u"SELECT \"a;\"\"b\", 'c;''d', `e;`"_s, {u"SELECT \"a;\"\"b\", 'c;''d', `e"_s, u"`"_s}},
        // Backslashes and dollars mean nothing to SQLite.
        {sqlite, u"SELECT 'a\\'; SELECT $$;$$"_s, {u"SELECT 'a\\'"_s, u"SELECT $$"_s, u"$$"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitChecked(c.text, c.dialect), c.expected) << c.text.toStdString();
}

// The third argument of split says whether a backslash escapes in ordinary strings. Left out,
// MariaDB reads escapes and Postgres does not, which the calls below pin down.
TEST(SQLScript, FollowsTheConnectionsStringMode)
{
    using enum DatabaseDriver;
    // Read without escapes where the server reads them, the string would end
    // early and the rest would run as statements of their own.
    const QString attack = u"INSERT INTO t VALUES ('a\\'; DROP TABLE t; --');"_s;
    // With escapes read, the string runs to the quote before the parenthesis, so only the final
    // semicolon, removed by chopped(1), is a terminator.
    const QStringList whole {attack.chopped(1)};
    EXPECT_EQ(statementTexts(SQLScript::split(attack, postgres, true)), whole);
    EXPECT_EQ(statementTexts(SQLScript::split(attack, mariadb)), whole);
    EXPECT_EQ(statementTexts(SQLScript::split(attack, mariadb, true)), whole);
    // Without escapes the string is just 'a\' and the next semicolon cuts. What follows DROP TABLE
    // t is a comment in Postgres and gives no third statement.
    EXPECT_EQ(statementTexts(SQLScript::split(attack, postgres)),
        (QStringList {u"INSERT INTO t VALUES ('a\\'"_s, u"DROP TABLE t"_s}));
    // MariaDB wants a blank after --, so --' is no comment here: its quote opens an unterminated
    // string that takes the last semicolon with it and leaves a third statement.
    EXPECT_EQ(statementTexts(SQLScript::split(attack, mariadb, false)),
        (QStringList {u"INSERT INTO t VALUES ('a\\'"_s, u"DROP TABLE t"_s, u"--');"_s}));
    // Under NO_BACKSLASH_ESCAPES a double-quoted string reads none either.
    EXPECT_EQ(statementTexts(SQLScript::split(u"SELECT \"a\\\"; SELECT 2"_s, mariadb, false)),
        (QStringList {u"SELECT \"a\\\""_s, u"SELECT 2"_s}));
    // E'…' reads escapes in either mode; SQL Server and SQLite never do.
    EXPECT_EQ(statementTexts(SQLScript::split(u"SELECT E'\\';'; X"_s, postgres, false)),
        (QStringList {u"SELECT E'\\';'"_s, u"X"_s}));
    // Both calls pass true and still expect two statements. Were the escape read, the string would
    // run on over the semicolon or the GO line and give one.
    const QStringList plain {u"SELECT 'a\\'"_s, u"SELECT 2"_s};
    EXPECT_EQ(statementTexts(SQLScript::split(u"SELECT 'a\\'; SELECT 2"_s, sqlite, true)), plain);
    EXPECT_EQ(statementTexts(SQLScript::split(u"SELECT 'a\\'\nGO\nSELECT 2"_s, sqlserver, true)), plain);
}

TEST(SQLScript, FollowsDelimiterLines)
{
    using enum DatabaseDriver;
    const QString procedure = u"DELIMITER //\nCREATE PROCEDURE p() BEGIN SELECT 1; END//\nDELIMITER ;\nSELECT 2;"_s;
    EXPECT_EQ(SQLScript::split(procedure, mariadb),
        (QList {statementAt(u"CREATE PROCEDURE p() BEGIN SELECT 1; END"_s, 2, 13), statementAt(u"SELECT 2"_s, 4, 68)}));
    // In the abab case the letters after the blank fall into a, abab, abab, ab: the first match
    // leaves SELECT a, the second has nothing before it and gives no statement, and the last ab is
    // too short to match. Case counts too, since GO does not match the delimiter go.
    const struct {
        QString text;
        QStringList expected;
    } cases[] = {
        {u"  delimiter $$\nSELECT 1; SELECT 2$$ SELECT 3"_s, {u"SELECT 1; SELECT 2"_s, u"SELECT 3"_s}},
        // A comment before the line goes with it; an empty delimiter keeps the old one.
        {u"-- set\nDELIMITER \t\nSELECT 1; SELECT 2"_s, {u"SELECT 1"_s, u"SELECT 2"_s}},
        // Inside a pending statement, or without a blank behind it, it is no command.
        {u"SELECT 1\nDELIMITER //\n;SELECT 2"_s, {u"SELECT 1\nDELIMITER //"_s, u"SELECT 2"_s}},
        {u"DELIMITER\n; DELIMITERx ;"_s, {u"DELIMITER"_s, u"DELIMITERx"_s}},
        // A delimiter of word characters ends a statement inside a word too.
        {u"DELIMITER go\nSELECT 1go SELECT 2 GO 3"_s, {u"SELECT 1"_s, u"SELECT 2 GO 3"_s}},
        // A delimiter that repeats its start is found where it overlaps itself.
        {u"DELIMITER abab\nSELECT aababababab x"_s, {u"SELECT a"_s, u"ab x"_s}},
        // A quote as delimiter opens strings before it could end anything.
        {u"DELIMITER '\nSELECT 1' SELECT 2'"_s, {u"SELECT 1' SELECT 2'"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitChecked(c.text, mariadb), c.expected) << c.text.toStdString();
    // Postgres does not know the command, so its line is ordinary text and no semicolon follows to
    // cut at.
    EXPECT_EQ(splitChecked(u"DELIMITER //\nSELECT 1//"_s, postgres), (QStringList {u"DELIMITER //\nSELECT 1//"_s}));
}

TEST(SQLScript, EndsSqlServerBatchesAtGoLinesOnly)
{
    using enum DatabaseDriver;
    const QString script = u"SELECT 1; SELECT 2\nGO\nSELECT 3"_s;
    EXPECT_EQ(SQLScript::split(script, sqlserver),
        (QList {statementAt(u"SELECT 1; SELECT 2"_s, 1, 0), statementAt(u"SELECT 3"_s, 3, 22)}));
    // GO is matched in either case, may be indented and may have its count attached, as in GO5. A
    // semicolon or a name behind it makes the line ordinary text. In [y\nGO\n]]] the first two
    // brackets stand for one inside the name and the third closes it, so the GO within does not
    // cut.
    const struct {
        QString text;
        QStringList expected;
    } cases[] = {
        {u"A\n  go 5\t\r\nB\nGO -- next\nC\n\tGO5\nD\nGO"_s, {u"A"_s, u"B"_s, u"C"_s, u"D"_s}},
        {u"A\nGOTO x\nGO;\nGO x\nB"_s, {u"A\nGOTO x\nGO;\nGO x\nB"_s}},
        {u"SELECT 'x\nGO\n', [y\nGO\n]]]\nGO\nB"_s, {u"SELECT 'x\nGO\n', [y\nGO\n]]]"_s, u"B"_s}},
        // Block comments nest, as the server reads them.
        {u"A /* outer /* inner */\nGO\n*/\nGO\nB"_s, {u"A /* outer /* inner */\nGO\n*/"_s, u"B"_s}},
        {u"/* a /* b */ ; */ SELECT 1;"_s, {u"/* a /* b */ ; */ SELECT 1;"_s}},
        {u"-- only\nGO\nA"_s, {u"A"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitChecked(c.text, sqlserver), c.expected) << c.text.toStdString();
}

TEST(SQLScript, KeepsSqliteTriggerBodiesWhole)
{
    using enum DatabaseDriver;
    // BEGIN opens one block and CASE a second, so the depth runs 1, 2, 1 and reaches 0 only at the
    // last END. If CASE were not counted, its END would close the body and the cut would come
    // before DELETE.
    const QString body = u" TRIGGER t AFTER INSERT ON a BEGIN UPDATE b SET n = CASE WHEN 1 THEN 2 END; "
                         u"DELETE FROM c; END"_s;
    for (const QString& create : {u"CREATE"_s, u"create temp"_s, u"CREATE TEMPORARY"_s}) {
        const QString trigger = create + body;
        EXPECT_EQ(splitChecked(trigger + u"; SELECT 1;"_s, sqlite), (QStringList {trigger, u"SELECT 1"_s}));
    }
    // MariaDB gets no block counting, so each semicolon cuts: the text up to the END of the CASE,
    // DELETE FROM c, END and SELECT 1 make four.
    EXPECT_EQ(splitChecked(u"CREATE"_s + body + u"; SELECT 1;"_s, mariadb).size(), 4);
    // A transaction's BEGIN counts no block, the counts start again at each statement, and
    // an END without a block leaves none open.
    EXPECT_EQ(splitChecked(u"BEGIN; SELECT 1; END; CREATE TRIGGER x END; y BEGIN z; END; w"_s, sqlite),
        (QStringList {u"BEGIN"_s, u"SELECT 1"_s, u"END"_s, u"CREATE TRIGGER x END; y BEGIN z; END"_s, u"w"_s}));
    // A word in quotes or comments is no keyword.
    EXPECT_EQ(splitChecked(u"CREATE TRIGGER t BEGIN SELECT 'END', \"CASE\" /* END */; END; X"_s, sqlite),
        (QStringList {u"CREATE TRIGGER t BEGIN SELECT 'END', \"CASE\" /* END */; END"_s, u"X"_s}));
}

TEST(SQLScript, SplitsDumpFilesAsTheirToolsWroteThem)
{
    using enum DatabaseDriver;
    const QString mysqldump = uR"(-- MySQL dump 10.13
/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;
/*!40101 SET NAMES utf8mb4 */;
DROP TABLE IF EXISTS `t;1`;
INSERT INTO `t;1` VALUES (1,'a\';b','c''d'),(2,'#;','-- ;');
DELIMITER ;;
/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER trg BEFORE INSERT ON `t;1`
FOR EACH ROW BEGIN SET NEW.a = 1; END */;;
DELIMITER ;
/*!40101 SET CHARACTER_SET_CLIENT = @OLD_CHARACTER_SET_CLIENT */;
)"_s;
    const QList<SQLScript::Statement> dump = SQLScript::split(mysqldump, mariadb);
    expectSplitWellFormed(mysqldump, dump);
    EXPECT_EQ(statementTexts(dump),
        (QStringList {u"-- MySQL dump 10.13\n/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */"_s,
            u"/*!40101 SET NAMES utf8mb4 */"_s, u"DROP TABLE IF EXISTS `t;1`"_s,
            u"INSERT INTO `t;1` VALUES (1,'a\\';b','c''d'),(2,'#;','-- ;')"_s,
            u"/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER trg BEFORE INSERT ON `t;1`\n"
            u"FOR EACH ROW BEGIN SET NEW.a = 1; END */"_s,
            u"/*!40101 SET CHARACTER_SET_CLIENT = @OLD_CHARACTER_SET_CLIENT */"_s}));
    EXPECT_EQ(dump[4].line, 7);

    // The $fn$ body contains a complete $$;$$ and an E string, and neither may end it: only the
    // same tag closes a dollar quote.
    const QString pgdump = uR"(SET standard_conforming_strings = on;
CREATE FUNCTION public.f(a integer) RETURNS integer
    LANGUAGE plpgsql
    AS $$
BEGIN
  RETURN a; -- ;
END;
$$;
CREATE FUNCTION public.g() RETURNS text LANGUAGE sql AS $fn$ SELECT $$;$$ || E'\';' $fn$;
COMMENT ON FUNCTION public.g() IS E'it\'s; /* not a comment';
/* a /* nested */ ; */
SELECT 1;
)"_s;
    const QList<SQLScript::Statement> pg = SQLScript::split(pgdump, postgres);
    expectSplitWellFormed(pgdump, pg);
    EXPECT_EQ(statementTexts(pg),
        (QStringList {u"SET standard_conforming_strings = on"_s,
            u"CREATE FUNCTION public.f(a integer) RETURNS integer\n    LANGUAGE plpgsql\n    AS $$\nBEGIN\n"
            u"  RETURN a; -- ;\nEND;\n$$"_s,
            u"CREATE FUNCTION public.g() RETURNS text LANGUAGE sql AS $fn$ SELECT $$;$$ || E'\\';' $fn$"_s,
            u"COMMENT ON FUNCTION public.g() IS E'it\\'s; /* not a comment'"_s,
            u"/* a /* nested */ ; */\nSELECT 1"_s}));
    EXPECT_EQ(pg[1].line, 2);
    EXPECT_EQ(pg[4].line, 11);

    const QString tsql = u"CREATE TABLE [a;b]]] (x int);\r\nINSERT INTO [a;b]]] VALUES (1);\r\nGO 3\r\n"
                         u"/* header /* GO */\r\nGO\r\n*/\r\nCREATE PROCEDURE p AS BEGIN SELECT 'GO'; END\r\ngo\r\n"
                         u"  -- trailing\r\n"_s;
    const QList<SQLScript::Statement> batches = SQLScript::split(tsql, sqlserver);
    expectSplitWellFormed(tsql, batches);
    EXPECT_EQ(statementTexts(batches),
        (QStringList {u"CREATE TABLE [a;b]]] (x int);\r\nINSERT INTO [a;b]]] VALUES (1);"_s,
            u"/* header /* GO */\r\nGO\r\n*/\r\nCREATE PROCEDURE p AS BEGIN SELECT 'GO'; END"_s}));
    EXPECT_EQ(batches[1].line, 4);
}

// Scripts assembled at random from pieces that each must stay whole: the
// splitter must give back exactly the statements they were built from.
TEST(SQLScript, NeverCutsInsideAQuoteCommentOrDollarQuote)
{
    using enum DatabaseDriver;
    struct Dialect {
        DatabaseDriver driver;
        QString opening; // before the first statement
        QString terminator;
        // None may hold the terminator outside a quote or comment, otherwise the expected
        // statements would be wrong.
        QStringList pieces;
    };
    const QStringList common {u"x"_s, u"1"_s, u"("_s, u")"_s, u"'a;b''c'"_s, u"/* ; '\n */"_s, u"-- ; ' \n"_s,
        u"\"q;\"\"x\""_s, u"''"_s, u"'\n'"_s};
    // MariaDB appears twice because after DELIMITER ;; a lone semicolon is a legal piece. The
    // blank between pieces keeps two of them from joining into ;;.
    const Dialect dialects[] = {
        {mariadb, {}, u";"_s,
            common + QStringList {u"'it\\'s;'"_s, u"`a;``b`"_s, u"# ; '\n"_s, u"\"a\\\";\""_s, u"/*!1 x */"_s}},
        {mariadb, u"DELIMITER ;;\n"_s, u";;\n"_s, common + QStringList {u";"_s, u"'\\';;'"_s, u"--x"_s}},
        {postgres, {}, u";"_s,
            common
                + QStringList {u"$$ ; ' $$"_s, u"$fn$ ; $$ ; $fn$"_s, u"E'a\\';b'"_s, u"/* a /* ; */ ; */"_s, u"$1"_s}},
        {sqlserver, {}, u"\nGO\n"_s,
            common + QStringList {u";"_s, u"[a;]]\nGO\nb]"_s, u"/* /* */\nGO\n */"_s, u"'\ngo\n'"_s, u"\nGOTO x\n"_s}},
        {sqlite, {}, u";"_s, common},
    };
    // The seed is fixed and numbers are reduced with %, not with a standard distribution, whose
    // results may differ between libraries, so a failure can be repeated.
    std::mt19937 random(53);
    for (const Dialect& dialect : dialects) {
        for (int round = 0; round < 300; ++round) {
            QString script = dialect.opening;
            QStringList expected;
            // From 0 to 4 statements; with 0 the script is empty or only a DELIMITER line.
            const int count = int(random() % 5);
            for (int s = 0; s < count; ++s) {
                // Content first, so no comment stands in front of it; a blank
                // between pieces, and content last so the blanks are inside.
                QString statement = u"s"_s;
                const int pieces = int(random() % 6);
                for (int p = 0; p < pieces; ++p)
                    statement += u' ' + dialect.pieces[random() % dialect.pieces.size()];
                statement += u" e"_s;
                expected << statement;
                script += statement + dialect.terminator + (random() % 2 ? u"\n"_s : u" "_s);
            }
            const QList<SQLScript::Statement> statements = SQLScript::split(script, dialect.driver);
            expectSplitWellFormed(script, statements);
            ASSERT_EQ(statementTexts(statements), expected) << script.toStdString();
        }
    }
}

// The sizes matter as much as the contents: work that grew with the square of the length would
// make this test take far too long.
TEST(SQLScript, HostileTextsGiveOrderedRangesInsideTheText)
{
    using enum DatabaseDriver;
    QString blankLine(50'000'000, u' ');
    blankLine += u"SELECT 1"_s;
    QString longDelimiter = u"DELIMITER "_s + QString(1'000'000, u'a') + u"\n"_s;
    longDelimiter += QString(3'000'000, u'a');
    const QString semicolons(1'000'000, u';');
    QString unterminated;
    for (const char16_t* piece : {u"'a", u"\"b", u"$q$c", u"/* d", u"[e", u"`f", u"E'\\"})
        unterminated += QString::fromUtf16(piece) + u"\n;"_s;
    QString dollars;
    for (int i = 0; i < 100'000; ++i)
        dollars += u"$a"_s;
    const QString controls = u"\0\x01;\r\r;'\x7f\xfffd\xd800;\n\xdc00 GO\r"_s;

    // The last two are a dollar tag without its second dollar sign, and a complete tag whose quote
    // is never closed.
    const QStringList hostile {blankLine, longDelimiter, semicolons, unterminated, dollars, controls,
        u"$"_s + QString(1'000'000, u'a'), u"$"_s + QString(500'000, u'a') + u"$"_s + QString(500'000, u'a')};
    for (const QString& text : hostile) {
        // Only the shape of the result is checked, since the right texts differ between dialects
        // and modes.
        for (DatabaseDriver dialect : DatabaseDrivers::all) {
            for (bool escapes : {false, true})
                expectSplitWellFormed(text, SQLScript::split(text, dialect, escapes));
        }
    }
    EXPECT_EQ(splitChecked(blankLine, mariadb), QStringList {u"SELECT 1"_s});
    EXPECT_TRUE(splitChecked(semicolons, postgres).isEmpty());
    // A million "a"s as delimiter: three million "a"s hold three whole ones and no text.
    EXPECT_TRUE(splitChecked(longDelimiter, mariadb).isEmpty());
    EXPECT_EQ(splitChecked(longDelimiter + u"b"_s, mariadb), QStringList {u"b"_s});
}

// Feeds the SQLite driver's statement loop random and mutated texts, NUL
// characters and broken UTF-8 among them, on a scratch database, until the given
// number of seconds has passed. Every text must end with results or an SQLError,
// with at most the row limit kept per result; the sanitizers catch a read past
// the text as the loop walks SQLite's tail pointer.
#include "core/base/SqliteDatabase.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLiteConnection.h"
#include "support/FuzzLoop.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace quon;

namespace {

constexpr int rowLimit = 3;

// No recursion, ATTACH or VACUUM INTO among them: an endless query is no fault
// of the loop, and the fuzzer must write no file beside its scratch one.
std::vector<QByteArray> seeds()
{
    return {
        "CREATE TABLE IF NOT EXISTS t(a INTEGER PRIMARY KEY, b TEXT, c BLOB); INSERT INTO t(b, c) VALUES ('x', "
        "x'00ff');",
        "SELECT * FROM t; SELECT 1, 2.5, 'a' || char(0) || 'b', NULL; -- end",
        "BEGIN; UPDATE t SET b = b || 'y'; DELETE FROM t WHERE a > 20; COMMIT;",
        "/* c */ SELECT a FROM t WHERE b LIKE '%x%' ORDER BY a DESC LIMIT 5;;  ;",
        "CREATE TRIGGER IF NOT EXISTS g AFTER INSERT ON t BEGIN UPDATE t SET b = 'z' WHERE a = NEW.a; END; SELECT 1",
        "SELECT 1;\0SELECT 2",
        "SELECT 'unterminated",
        "SELECT \xC3\x28, '\xF0\x9F\x98'",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces = {";", "'", "\"", "--", "/*", "*/", "\n", "SELECT ", "FROM t",
        "VALUES (1)", "BEGIN", "END", "ROLLBACK", "DROP TABLE t;", QByteArray(1, '\0'), "\xC3", "\xFF", "?", ":a", "$"};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("fuzz.db"));
    if (!SqliteDatabase::open(path).isOpen())
        std::abort();
    SQLiteConnection connection(path, true);
    const long long runs = test::fuzzFor(
        test::fuzzArguments(argc, argv, 20261218), seeds(), 256, mutate, [&](const QByteArray& input, std::mt19937&) {
            const QString text = QString::fromUtf8(test::ExactBytes(input).view());
            try {
                for (const SQLResult& result : connection.run(text, rowLimit)) {
                    if (result.rows.size() > rowLimit || (result.truncated && result.rows.size() != rowLimit))
                        std::abort();
                }
            } catch (const SQLError&) {
                // A text SQLite refuses: an answer too.
            }
        });
    std::printf("fuzz-sqlite-text: %lld texts run without a fault\n", runs);
    return 0;
}

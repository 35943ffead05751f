// Feeds the script splitter, in every dialect and string mode, and the script
// file decoder random and mutated scripts, cut at random places, until the
// given number of seconds has passed. The sanitizers turn a read past the text
// into a crash; every split must give statements in order, apart, inside the
// text, each the very text its range covers.
#include "core/sql/SQLScript.h"
#include "core/sql/SQLScriptText.h"
#include "support/FuzzLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace quon;

namespace {

std::vector<QByteArray> seeds()
{
    return {
        "-- dump\n/*!40101 SET NAMES utf8mb4 */;\nINSERT INTO `t;1` VALUES (1,'a\\';b','c''d'),(2,\"#;\",'-- ;');\n"
        "DELIMITER ;;\n/*!50003 CREATE*/ /*!50003 TRIGGER x BEGIN SET NEW.a = 1; END */;;\nDELIMITER ;\n# x;\nSELECT 1",
        "CREATE FUNCTION f() RETURNS int AS $$\nBEGIN RETURN 1; END;\n$$ LANGUAGE plpgsql;\n"
        "SELECT $fn$ $$;$$ $fn$, E'\\';', $1, 'a\\';\n/* a /* b */ ; */ SELECT 2;",
        "CREATE TABLE [a;b]]] (x int);\r\nGO 3\r\n/* outer /* inner */\r\nGO\r\n*/\r\nSELECT 'GO'\r\n  go -- "
        "next\r\nGOTO x\n",
        "CREATE TEMP TRIGGER t AFTER INSERT ON a BEGIN UPDATE b SET n = CASE WHEN 1 THEN 2 END; END; SELECT 1;",
        "\xEF\xBB\xBFSELECT 1;",
        "\xFF\xFES\0E\0L\0;\0",
        "\xFE\xFF\0S\xD8\0",
        "se\xF1or\x81\x8D\x8F\x90\x9D",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces
        = {"\n", "\r", ";", "'", "\"", "`", "[", "]", "$$", "$a$", "$", "--", "-- ", "#", "/*", "*/", "/*!", "\\", "E'",
            "\nDELIMITER ", "\nDELIMITER //\n", "//", "\nGO\n", "\ngo 5", "BEGIN ", "CASE ", "END", "CREATE TRIGGER ",
            "TEMP ", "\xC3", "\xF0\x9F\x98", QByteArray(1, '\0'), "\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

void check(QStringView text)
{
    for (DatabaseDriver dialect : DatabaseDrivers::all) {
        for (bool escapes : {false, true}) {
            qsizetype end = 0;
            for (const SQLScript::Statement& s : SQLScript::split(text, dialect, escapes)) {
                if (s.range.location < end || s.range.length <= 0 || s.range.location + s.range.length > text.size()
                    || text.sliced(s.range.location, s.range.length) != s.text || s.line < 1)
                    std::abort();
                end = s.range.location + s.range.length;
            }
        }
    }
}

// `text` in a buffer of exactly its size, so one unit read past it is caught.
void checkExactly(QStringView text)
{
    const auto exact = std::make_unique<QChar[]>(size_t(std::max<qsizetype>(text.size(), 1)));
    std::memcpy(static_cast<void*>(exact.get()), text.data(), size_t(text.size()) * sizeof(QChar));
    check(QStringView(exact.get(), text.size()));
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261217), seeds(), 512, mutate,
        [](const QByteArray& input, std::mt19937& random) {
            const SQLScriptText decoded = SQLScriptText::decode(test::ExactBytes(input).view());
            // Saved and read again, the text comes back; a leading U+FEFF alone
            // reads as a byte-order mark then.
            const SQLScriptText::Encoded saved = SQLScriptText::encode(decoded.text, decoded.encoding);
            if (!decoded.text.startsWith(QChar(0xFEFF)) && SQLScriptText::decode(saved.bytes).text != decoded.text)
                std::abort();
            checkExactly(decoded.text);
            // Cut at a random place, as a selection that ends inside a statement.
            const qsizetype cut = qsizetype(random() % uint32_t(decoded.text.size() + 1));
            checkExactly(QStringView(decoded.text).first(cut));
        });
    std::printf("fuzz-sql-script: %lld scripts split and decoded without a fault\n", runs);
    return 0;
}

// Feeds the PostgreSQL decoders a server's stream of random and mutated
// messages, cut at random points: the frame buffer splits it, and each body,
// in a block of exactly its size, goes to the decoder of its type (notice
// fields, RowDescription and DataRow with a row limit and a value budget,
// bytea and the other types, the command tag). SCRAM's respond and finish
// read the bodies as server messages. The sanitizers turn a read past a body
// into a crash; every decoder may only give its value or throw SQLError.
#include "core/sql/SQLError.h"
#include "core/sql/postgres/PostgresAuth.h"
#include "core/sql/postgres/PostgresMessages.h"
#include "core/sql/postgres/PostgresResults.h"
#include "core/sql/postgres/PostgresType.h"
#include "support/FuzzLoop.h"

#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray message(char type, const QByteArray& body)
{
    return PostgresFrontend::message(type, body);
}

QByteArray int32(qint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

std::vector<QByteArray> seeds()
{
    const QByteArray column
        = "n\0"_ba + int32(0) + QByteArray(2, '\0') + int32(17) + QByteArray(2, '\0') + int32(-1) + QByteArray(2, '\0');
    const QByteArray rows = message('T', "\0\x02"_ba + column + column)
        + message('D', "\0\x02"_ba + int32(6) + "\\x00ff" + int32(-1))
        + message('D', "\0\x02"_ba + int32(7) + "a\\\\b\\001" + int32(1) + "t");
    return {
        message('R', int32(0))
            + message('S',
                "server_version\0"
                "15\0"_ba)
            + message('Z', "I"),
        rows + message('C', "SELECT 2\0"_ba) + message('Z', "I"),
        message('N', "SNOTICE\0VNOTICE\0Mhi\0Dd\0Hh\0P3\0\0"_ba) + message('I', {}),
        message('E', "SERROR\0C42601\0Mbad\0\0"_ba) + message('C', "INSERT 0 5\0"_ba),
        "r=clientnonceSERVER,s=QUJDRA==,i=4096",
        "v=6rriTRBi23WpRR/wtup+mMhUZUn/dB5nLTJRsjl95G4=,e=other-error",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces
        = {QByteArray(1, '\0'), "\0\0\0\x04"_ba, "\xFF\xFF\xFF\xFF"_ba, "\0\x01"_ba, "\x80\0"_ba, "T", "D", "E", "N",
            "C", "\\x", "\\", "\\377", ",", "=", "r=", "s=", "i=", "v=", "e=", "+", "-", "\xC3", "\xF0\x9F\x98"};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

// `bytes` as a QByteArray without a terminator after its end, so that a read
// past it touches unowned memory.
template<typename F> void withExact(const QByteArray& bytes, F use)
{
    const test::ExactBytes exact(bytes);
    use(QByteArray::fromRawData(exact.view().data(), exact.view().size()));
}

// One message body, by its type, as the driver reads it.
void decode(const PostgresMessage& message, std::optional<PostgresResultBuilder>& builder, PostgresBudget& budget)
{
    withExact(message.body, [&](const QByteArray& body) {
        try {
            switch (message.type) {
            case 'E':
                PostgresNoticeFields(body, 'E').text();
                break;
            case 'N':
                PostgresNotices::textOf(body);
                break;
            case 'T':
                builder.emplace(body, PostgresNotices());
                break;
            case 'D':
                if (builder)
                    builder->add(body, budget);
                break;
            case 'C': {
                PostgresReader reader(body, 'C');
                const PostgresCommandTag tag(QString::fromUtf8(reader.cString()));
                if (builder)
                    builder->result(tag);
                builder.reset();
                break;
            }
            default:
                for (const quint32 oid : {16u, 17u, 20u, 701u, 25u}) {
                    SQLRows rows(1);
                    PostgresType::add(rows, body, oid);
                    rows.at(0, 0);
                }
                PostgresType::decodeBytea(body);
                break;
            }
        } catch (const SQLError&) {
            builder.reset();
        }
    });
}

void scram(const QByteArray& input)
{
    withExact(input, [](const QByteArray& server) {
        PostgresSCRAM exchange(
            QStringLiteral("pencil"), QStringLiteral("clientnonce"), QStringLiteral("n=,r=clientnonce"));
        // A huge count is refused or cut short at the first checkpoint: speed is not under test.
        const PostgresCheckpoint stop = [] { throw SQLError::timeout(); };
        try {
            exchange.respond(server, stop);
        } catch (const SQLError&) {
        }
        try {
            exchange.finish(server);
        } catch (const SQLError&) {
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261218), seeds(), 512, mutate,
        [](const QByteArray& input, std::mt19937& random) {
            PostgresFrameBuffer frames;
            std::optional<PostgresResultBuilder> builder;
            PostgresBudget budget;
            budget.rowLimit = qsizetype(random() % 4);
            budget.bytesLeft = qint64(random() % 64);
            try {
                for (qsizetype at = 0; at < input.size();) {
                    const qsizetype piece = 1 + qsizetype(random() % uint32_t(input.size() - at));
                    frames.append(input.sliced(at, piece));
                    at += piece;
                    while (std::optional<PostgresMessage> message = frames.next())
                        decode(*message, builder, budget);
                }
            } catch (const SQLError&) {
            }
            scram(input);
        });
    std::printf("fuzz-postgres: %lld inputs decoded without a fault\n", runs);
    return 0;
}

// Feeds what ssh writes to its error output, random and mutated, in chunks of
// random size, to the tail that keeps it and to the reading of a refused
// forward, until the given number of seconds has passed. The sanitizers turn
// a read past a chunk into a crash; the tail must stay bounded.
#include "core/sftp/ErrorOutputTail.h"
#include "core/sql/SSHRefusal.h"
#include "support/FuzzLoop.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace quon;

namespace {

std::vector<QByteArray> seeds()
{
    return {
        "channel 2: open failed: connect failed: Connection refused\r\n",
        "channel 3: open failed: administratively prohibited: open failed\n",
        "Warning: Permanently added '[127.0.0.1]:2222' (ED25519) to the list of known hosts.\n"
        "Host key verification failed.\n",
        "open failed\nopen failed: \nconnect failed: open failed: connect failed: \n",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces
        = {"\n", "\r\n", " ", "open failed: ", "connect failed: ", "open failed", "\xff", "\xe2\x82",
            "\xf0\x9f\x98\x80", QByteArray(1, '\0')};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

} // namespace

int main(int argc, char** argv)
{
    constexpr qsizetype kept = 8192;
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261218), seeds(), 20000, mutate,
        [](const QByteArray& input, std::mt19937& random) {
            ErrorOutputTail tail;
            for (qsizetype at = 0; at < input.size();) {
                const qsizetype size = std::uniform_int_distribution<qsizetype>(1, input.size() - at)(random);
                const test::ExactBytes chunk(input.mid(at, size));
                tail.append(chunk.view());
                at += size;
            }
            const QString text = tail.text();
            const std::optional<QString> reason = forwardRefusal(tail.lines());
            if (text.size() > kept || (reason && reason->size() > text.size())
                || tail.lastLines().size() > text.size()) {
                std::fprintf(
                    stderr, "fuzz-ssh-error-output: %s is not kept within bounds\n", input.toHex().constData());
                std::abort();
            }
        });
    std::printf("fuzz-ssh-error-output: %lld error outputs read without a fault\n", runs);
    return 0;
}

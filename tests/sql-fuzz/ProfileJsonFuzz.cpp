// Feeds the reading of stored connection profiles random and mutated JSON until
// the given number of seconds has passed, each text in a buffer of exactly its
// size. The sanitizers turn a read past the text into a crash; a profile that
// reads must be stored and read back as itself.
#include "core/sql/ConnectionProfile.h"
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
        R"({"id":"2C1B8E8C-6D1F-4C52-9C7E-2F4C6B1D9A10","name":"shop","driver":"postgres","host":"db.example",)"
        R"("port":5433,"user":"ann","database":"shop","tls":"require","acceptsUnencrypted":true,"sshTunnel":"gate"})",
        R"({"id":"{2c1b8e8c-6d1f-4c52-9c7e-2f4c6b1d9a10}","name":"","driver":"sqlite","host":"","user":"",)"
        R"("database":"/home/ann/x.db","tls":"disable","port":null})",
        R"({"id":"2C1B8E8C-6D1F-4C52-9C7E-2F4C6B1D9A10","name":"\u00e9\ud83d\ude00","driver":"mariadb","host":"h",)"
        R"("port":1e3,"user":"u","database":"d","tls":"verify","sshTunnel":" ann@[::1]:22 "})",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces = {"{", "}", "[", "]", ",", ":", "\"", "\\u", "\\ud800", "null", "true",
        "-1", "2147483648", "1.5", "\"port\":", "\"tls\":\"prefer\"", "\"driver\":\"sqlserver\"", "\xff"};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(
        test::fuzzArguments(argc, argv, 20261217), seeds(), 512, mutate, [](const QByteArray& input, std::mt19937&) {
            const test::ExactBytes exact(input);
            const QByteArrayView view = exact.view();
            const std::optional<ConnectionProfile> profile
                = ConnectionProfile::fromJsonText(QByteArray::fromRawData(view.data(), view.size()));
            if (profile && ConnectionProfile::fromJsonText(profile->toJsonText()) != profile) {
                std::fprintf(stderr, "fuzz-profile-json: %s does not read back as itself\n", input.toHex().constData());
                std::abort();
            }
        });
    std::printf("fuzz-profile-json: %lld stored profiles read without a fault\n", runs);
    return 0;
}

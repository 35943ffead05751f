// Feeds the release reader random and mutated descriptions until the given number of
// seconds has passed. The sanitizers turn a read past the text into a crash; a release
// that is read must keep the promises the alerts rely on.
#include "model/update/Release.h"
#include "model/update/UpdateError.h"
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
        R"({"version":"1.2.0","url":"https://quondeck.app/download/","notes":{"en":"Fixes","pt":"Correções"}})",
        R"({"version":"2024.3","url":"https://QUONDECK.app:443/x?y#z","minimumSystem":"13.0","extra":[1,{}]})",
        R"({"version":1,"url":"http://quondeck.app/","notes":["a"]})",
        R"({"version":"1","url":"https://user@quondeck.app/","notes":{"en":null}})",
        R"j([{"version":"1"}, "javascript:alert(1)"])j",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces = {"{", "}", "[", "]", ",", ":", "\"", "\\u0000", "\\ud800", "null",
        "\"url\":", "\"version\":", "\"notes\":", "https://", "quondeck.app", "@", ":8443", "1e999", "\xff", " "};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

void check(QByteArrayView text)
{
    try {
        const UpdateCheck::Release release = UpdateCheck::Release::decode(text);
        if (release.version.size() > 40 || !UpdateCheck::isOnWebsite(release.url)) {
            std::fprintf(stderr, "fuzz-update-release: %s read as an unusable release\n",
                text.toByteArray().toHex().constData());
            std::abort();
        }
    } catch (const UpdateCheck::UpdateError&) {
    }
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261218), seeds(), 512, mutate,
        [](const QByteArray& input, std::mt19937&) { check(test::ExactBytes(input).view()); });
    std::printf("fuzz-update-release: %lld descriptions read without a fault\n", runs);
    return 0;
}

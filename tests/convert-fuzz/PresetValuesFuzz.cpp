// Feeds the preset editors' checks random and mutated typed texts, as UTF-8
// and as raw UTF-16, until the given number of seconds has passed. What a check
// lets through must be what the converters take: a suffix without "/" or
// NUL, one-line names, a resolution of 1 to 9600 and a side of 1 to 16000.
#include "model/settingswindow/PresetValues.h"
#include "support/FuzzLoop.h"

#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace quon;

namespace {

std::vector<QByteArray> seeds()
{
    return {"72", "1e12", "1000000000000", "99999999999999999999", "-5", "12px", "1 200", "\xd9\xa1\xd9\xa2", "_2048",
        "/../x", QByteArray("a\0b", 3), "&Tab\tx", "one\ntwo", "\xe2\x80\xa8", "report copy", ""};
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces
        = {"/", "..", "\t", "\n", "-", "+", "e", "0", "9", ",", ".", "\xd9\xa1", "\xef\xbc\x91", QByteArray("\0", 1)};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "fuzz-preset-values: %s let through %s\n", what, text.toUtf8().toHex().constData());
    std::abort();
}

void check(const QString& text)
{
    const bool control = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
    if (PresetValues::nameProblem(text).isEmpty() && (control || text.size() > PresetValues::longestName))
        fail("the name check", text);
    if (PresetValues::suffixProblem(text).isEmpty()
        && (control || text.contains(u'/') || text.size() > PresetValues::longestSuffix))
        fail("the suffix check", text);
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::German)}) {
        const PresetValues::Entry<qint64> dpi = PresetValues::dpi(text, locale);
        if (dpi.ok() && (dpi.value < 1 || dpi.value > PresetValues::highestDpi))
            fail("the resolution check", text);
    }
    const PresetValues::Entry<std::optional<qint64>> side = PresetValues::side(text);
    if (side.ok() && side.value && (*side.value < 1 || *side.value > PresetValues::largestSide))
        fail("the size check", text);
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = test::fuzzFor(
        test::fuzzArguments(argc, argv, 20261218), seeds(), 64, mutate, [](const QByteArray& input, std::mt19937&) {
            check(QString::fromUtf8(input));
            check(QString(reinterpret_cast<const QChar*>(input.constData()), input.size() / 2));
        });
    std::printf("fuzz-preset-values: %lld texts checked without a fault\n", runs);
    return 0;
}

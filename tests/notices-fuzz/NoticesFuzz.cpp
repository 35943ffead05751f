// Feeds the notices reader random and mutated texts until the given number of seconds
// has passed. The sanitizers turn a read past a line into a crash; the paragraphs read
// must keep the shape the window relies on.
#include "model/about/Notices.h"
#include "support/FuzzLoop.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace quon;

namespace {

// The second text sets rules side by side with nothing between them. The third comes close to a
// rule without being a plain one: 19 signs, a trailing space, a combining accent after the last
// sign. The fourth is nothing but empty lines.
std::vector<QByteArray> seeds()
{
    const QByteArray rule(20, '=');
    const QByteArray dashes(20, '-');
    return {
        "Acknowledgements\nIntro\n\n" + rule + "\nQt\n  Version 6  \n" + rule + "\nplain\n    indented\n" + dashes
            + "\n\nlicence\n\n  kept\n\n" + rule + "\nNext\n" + rule,
        "T\n" + rule + "\n" + rule + "\n" + rule + "\n" + dashes + "\n" + dashes,
        "T\n" + QByteArray(19, '=') + "\n" + rule + " \n" + rule + "\xcc\x81",
        "\n\n\n",
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    // The run of 19 signs is one short of a rule, so a single "=" beside it completes one. The
    // byte ff is not valid UTF-8 and checks that broken text is read as well.
    static const std::vector<QByteArray> pieces = {"\n", QByteArray(20, '='), QByteArray(20, '-'), QByteArray(19, '='),
        "    ", "  ", "\t", "\r", " ", "\xff", "\xcc\x81", "=", "-", "x"};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

// Aborts at once, so the checks after a failed one never run on a broken list. The input is
// printed as hex because it may hold line breaks or bytes that are not text.
void fail(const char* why, const QByteArray& input)
{
    std::fprintf(stderr, "fuzz-notices: %s for %s\n", why, input.toHex().constData());
    std::abort();
}

void check(const QByteArray& input)
{
    const QString text = QString::fromUtf8(test::ExactBytes(input).view());
    const QList<Notices::Paragraph> read = Notices::paragraphs(text);
    // Even an empty text has to give a title. This also makes first() valid and lets the loop
    // below begin at the second paragraph.
    if (read.isEmpty() || read.first().kind != Notices::Kind::title)
        fail("no title first", input);
    // Each line gives at most one paragraph, a heading also its details.
    if (read.size() > text.count(u'\n') + 2)
        fail("more paragraphs than lines", input);
    for (qsizetype i = 1; i < read.size(); ++i) {
        const Notices::Paragraph& paragraph = read.at(i);
        switch (paragraph.kind) {
        case Notices::Kind::title:
            fail("a second title", input);
            break;
        case Notices::Kind::heading:
            // Together with the check under details this allows the two kinds only as neighbouring
            // pairs, heading first.
            if (i + 1 >= read.size() || read.at(i + 1).kind != Notices::Kind::details)
                fail("a heading without details", input);
            break;
        case Notices::Kind::details:
            // Looking back one place is valid because i starts at 1.
            if (paragraph.text.contains(u'\n') || read.at(i - 1).kind != Notices::Kind::heading)
                fail("details out of place", input);
            break;
        case Notices::Kind::preformatted:
            // Line breaks within the block are allowed, only not at its ends.
            if (paragraph.text.startsWith(u'\n') || paragraph.text.endsWith(u'\n'))
                fail("a block with outer empty lines", input);
            break;
        case Notices::Kind::plain:
            if (paragraph.text.isEmpty() || paragraph.text.contains(u'\n'))
                fail("an empty or broken line", input);
            break;
        case Notices::Kind::indented: // four spaces alone give an empty one
            // An empty text passes all three tests, since it neither starts nor ends with a space.
            if (paragraph.text.contains(u'\n') || paragraph.text.startsWith(u' ') || paragraph.text.endsWith(u' '))
                fail("an untrimmed or broken indented line", input);
            break;
        // Nothing is demanded of an introduction's text or place.
        case Notices::Kind::introduction:
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The lambda drops the random generator, because check reads each text whole and makes no cuts
    // of its own.
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261218), seeds(), 512, mutate,
        [](const QByteArray& input, std::mt19937&) { check(input); });
    std::printf("fuzz-notices: %lld texts read without a fault\n", runs);
    return 0;
}

// Feeds the terminal screen what a hostile program may write: escape and control
// sequences with edge values, control strings, text in and out of UTF-8, random
// bytes, cut at random points, with resizes, keys, mouse reports and reads of the
// screen in between, until the given number of seconds has passed. Under
// AddressSanitizer and UBSan a write past the emulator's rows or buffers ends the
// run. The streams that once broke it run first, whole and cut everywhere, and
// then seed the changed ones.
//
//   fuzz-terminal-screen [seconds [seed]] | --replay FILE
#include "model/terminal/TerminalScreen.h"
#include "support/FuzzLoop.h"

#include <QByteArray>
#include <array>
#include <cstdio>
#include <random>
#include <vector>
#include <vterm_keycodes.h>

using namespace quon;

namespace {

struct Known {
    int rows;
    int columns;
    QByteArray before; // fed, then the screen is resized to `resizedRows` when that is set
    int resizedRows;
    QByteArray after;
};

// Streams that crashed the screen or the emulator under it.
const Known known[] = {
    // An unknown status request, whose answer the emulator formats from its length as a text.
    {24, 80, "\x1bP", 0, "$q\xa9\x1b\\"},
    {24, 80, "\x1bP$q\x1b\\\x1bP$qxyz\x07", 0, ""},
    // A character a control interrupted, then text: two code points for one byte.
    {1, 1,
        "h\xd5\x1b"
        "89",
        0, ""},
    // Lines pushed off by a shrink take the cursor above the screen.
    {2, 1, "\x1b#8", 1, "n"},
    // A wide character on a screen one column wide, and on a double-width line.
    {1, 1, "\xe8\xa1\xa8", 0, ""},
    {2, 3, "\x1b#6\xe8\xa1\xa8", 0, ""},
    // Margins past a smaller screen: a negative number of lines to scroll (memmove of a negative size).
    {24, 80, "\x1b[10;20r", 5, "\x1b[5H\n\n\nabc"},
    {24, 80, "\x1b[?69h\x1b[50;70s", 5, "\x1b[5H\x1b[3@\x1b[2P\n\n"},
    // A wide character repeated up to the end of the row.
    {4, 10, "\x1b[1;9H\xe8\xa1\xa8\x1b[1;10H\x1b[5b", 0, ""},
    // More parameters than the emulator has room for overwrite what follows them.
    {4, 10, "\x1b[" + QByteArray(40, ';') + "1234567m", 0, "x"},
    {4, 10, "\x1b[99999999999999999999999A\x1b[4294967295;4294967295H", 0, "x"},
    // A repeat before any character, with a byte the emulator skips in it: the emulator loops for ever.
    {17, 122, "\x1b\xf4\x9b", 0, "\x80\x80\xae[80b"},
    {5, 71, "\x1b\xf4\xc2 \xff", 0, "[80b"},
    {4, 10,
        "\x1b[\x7f"
        "1b",
        0, ""},
    // A sequence an escape cut short, where the one the escape began is dropped: more parameters follow.
    {21, 6, "\x1b[" + QByteArray(15, ';') + "\x1b[?255;4294967297P", 0, QByteArray(30, ';') + "x"},
};

// Pieces of output a program may write, drawn from the fuzz loop's generator.
class Generator {
public:
    explicit Generator(std::mt19937& random) : m_random(random) { }

    uint32_t below(uint32_t bound) { return bound ? m_random() % bound : 0; }
    bool chance(uint32_t oneIn) { return below(oneIn) == 0; }

    QByteArray stream()
    {
        QByteArray bytes;
        const uint32_t pieces = 1 + below(120);
        for (uint32_t i = 0; i < pieces; ++i)
            bytes += piece();
        return bytes;
    }

    QByteArray piece()
    {
        QByteArray bytes;
        append(bytes);
        return bytes;
    }

private:
    QByteArray number()
    {
        static const std::array<const char*, 14> edges {
            "0", "1", "2", "3", "5", "8", "24", "80", "99", "255", "256", "1000", "65535", "4294967297"};
        return chance(3) ? QByteArray::number(below(300)) : QByteArray(edges[below(edges.size())]);
    }

    QByteArray parameters()
    {
        QByteArray out;
        const uint32_t count = chance(12) ? 14 + below(8) : below(6);
        for (uint32_t i = 0; i < count; ++i) {
            if (i)
                out += chance(6) ? ':' : ';';
            if (!chance(5))
                out += number();
        }
        return out;
    }

    QByteArray text()
    {
        static const std::array<const char*, 14> samples {"a", "Hello", " ", "\xe8\xa1\xa8", "\xf0\x9f\x98\x80",
            "e\xcc\x81", "\xcc\x81", "\xe2\x80\x8b", "\xc2\x85", "\xc2", "\xa9", "\xed\xa0\x80", "\xf4\x90\x80\x80",
            "\xff"};
        return samples[below(samples.size())];
    }

    QByteArray string()
    {
        static const std::array<const char*, 5> introducers {"\x1bP", "\x1b]", "\x1b_", "\x1b^", "\x1bX"};
        static const std::array<const char*, 9> bodies {
            "$q", "$qm", "$qr", "$qs", "$q q", "$q\"q", "0;title", "2;", "52;c;?"};
        static const std::array<const char*, 6> ends {"\x07", "\x1b\\", "\x18", "\x1b[m", "", "\x1b"};
        QByteArray out = introducers[below(introducers.size())];
        out += bodies[below(bodies.size())];
        if (chance(3))
            out += text();
        if (chance(20))
            out += QByteArray(qsizetype(below(70'000)), 'x');
        return out + ends[below(ends.size())];
    }

    void append(QByteArray& bytes)
    {
        static const std::array<const char*, 8> leaders {"", "", "", "?", "?", ">", "=", "<"};
        static const std::array<const char*, 6> intermediates {"", "", "", " ", "$", "\""};
        static const QByteArray finals = "@ABCDEFGHIJKLMPSTXZ`abcdefghlmnpqrstux";
        static const std::array<int, 20> modes {
            1, 3, 5, 6, 7, 12, 25, 47, 69, 1000, 1002, 1003, 1004, 1005, 1006, 1015, 1047, 1048, 1049, 2004};
        static const std::array<const char*, 22> escapes {"\x1b"
                                                          "7",
            "\x1b"
            "8",
            "\x1b"
            "c",
            "\x1b"
            "D",
            "\x1b"
            "E",
            "\x1b"
            "H",
            "\x1b"
            "M",
            "\x1b"
            "N",
            "\x1b"
            "O",
            "\x1b"
            "Z",
            "\x1b=", "\x1b>", "\x1b#3", "\x1b#4", "\x1b#5", "\x1b#6", "\x1b#8", "\x1b(0", "\x1b(B", "\x1b)0", "\x1b\\",
            "\x1b"};
        static const QByteArray controls("\r\n\t\b\x0b\x0c\x0e\x0f\x07\x18\x1a\x00\x7f\x1b", 14);
        switch (below(12)) {
        case 10: // margins, a move to their edge and scrolling there
            bytes += (chance(2) ? "\x1b[" : "\x1b[?69h\x1b[") + number() + ';' + number() + (chance(2) ? 'r' : 's')
                + "\x1b[" + number() + ';' + number() + "H\n\n" + (chance(2) ? "\x1b[?6h" : "\x1bM\x1bM");
            break;
        case 11: // a character, wide or not, repeated
            bytes += text() + "\x1b[" + number() + 'b';
            break;
        case 0:
        case 1:
            bytes += "\x1b[" + QByteArray(leaders[below(leaders.size())]) + parameters()
                + intermediates[below(intermediates.size())] + finals[below(uint32_t(finals.size()))];
            break;
        case 2:
            bytes += "\x1b[?" + QByteArray::number(modes[below(modes.size())]) + (chance(2) ? 'h' : 'l');
            break;
        case 3:
            bytes += escapes[below(escapes.size())];
            break;
        case 4:
            bytes += string();
            break;
        case 5:
            bytes += controls[below(uint32_t(controls.size()))];
            break;
        case 6:
            bytes += char(m_random());
            break;
        default:
            for (uint32_t i = below(12); i > 0; --i)
                bytes += text();
        }
    }

    std::mt19937& m_random;
};

void readAll(const TerminalScreen& screen)
{
    const int oldest = -int(std::min<qsizetype>(screen.scrollbackLines(), 3));
    for (int row = oldest; row < screen.rows(); ++row)
        (void)screen.rowText(row);
}

void runKnown()
{
    for (const Known& stream : known) {
        for (const bool cut : {false, true}) {
            TerminalScreen screen(stream.rows, stream.columns);
            const auto feed = [&](const QByteArray& bytes) {
                if (!cut)
                    return screen.feed(bytes);
                for (const char byte : bytes)
                    screen.feed(QByteArray(1, byte));
            };
            feed(stream.before);
            if (stream.resizedRows)
                screen.resize(stream.resizedRows, stream.columns);
            feed(stream.after);
            readAll(screen);
            // A click and a key reach into the emulator's state past its parser.
            screen.mouseMove(0, 0, 0);
            screen.mouseButton(1, true, 0);
            screen.mouseButton(1, false, 0);
            screen.typeKey(VTERM_KEY_ENTER, 0);
        }
    }
}

// The streams that once broke the screen, each whole, and a fresh one made of pieces.
std::vector<QByteArray> seeds(std::mt19937& random)
{
    std::vector<QByteArray> out;
    for (const Known& stream : known)
        out.push_back(stream.before + stream.after);
    Generator pieces(random);
    out.push_back(pieces.stream());
    return out;
}

// A seed with pieces of output put in, bytes changed, cut or repeated; now and
// then a stream made afresh.
QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    Generator pieces(random);
    if (pieces.chance(4))
        return pieces.stream();
    for (uint32_t edits = 1 + pieces.below(6); edits > 0; --edits) {
        const qsizetype at = qsizetype(pieces.below(uint32_t(bytes.size()) + 1));
        switch (pieces.below(5)) {
        case 0:
            if (at < bytes.size())
                bytes[at] = char(random());
            break;
        case 1:
            bytes.truncate(at);
            break;
        case 2:
            bytes.remove(at, qsizetype(pieces.below(8)));
            break;
        case 3: // a stretch said again
            bytes.insert(at, bytes.mid(at, qsizetype(pieces.below(64))));
            break;
        default:
            bytes.insert(at, pieces.piece());
            break;
        }
    }
    return bytes;
}

// One stream through one screen, cut at random points.
void feedCut(const QByteArray& bytes, std::mt19937& generator)
{
    Generator random(generator);
    TerminalScreen screen(int(1 + random.below(40)), int(1 + random.below(140)));
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype left = bytes.size() - at;
        const qsizetype length = random.chance(3) ? std::min<qsizetype>(left, 1 + random.below(4))
                                                  : 1 + qsizetype(random.below(uint32_t(left)));
        screen.feed(bytes.sliced(at, length));
        at += length;
        switch (random.below(16)) {
        case 0: // mostly smaller, as margins and the cursor may then lie outside
            screen.resize(int(1 + random.below(random.chance(2) ? 8 : 40)), int(1 + random.below(140)));
            break;
        case 1:
            screen.typeKey(int(VTERM_KEY_ENTER + random.below(VTERM_KEY_MAX - VTERM_KEY_ENTER)), int(random.below(8)));
            break;
        case 2:
            screen.typeCharacter(char32_t(random.below(0x11000)), int(random.below(8)));
            break;
        case 3:
            screen.mouseMove(int(random.below(60)) - 5, int(random.below(160)) - 5, int(random.below(8)));
            screen.mouseButton(int(1 + random.below(5)), random.chance(2), int(random.below(8)));
            break;
        case 4:
            screen.paste(QString::fromUtf8(bytes.sliced(0, std::min<qsizetype>(bytes.size(), 40))));
            break;
        case 5:
            readAll(screen);
            break;
        default:
            break;
        }
    }
    readAll(screen);
}

} // namespace

int main(int argc, char** argv)
{
    runKnown();
    const test::FuzzArguments arguments = test::fuzzArguments(argc, argv, 20261217);
    std::mt19937 seeding(arguments.seed);
    long long bytes = 0;
    const long long streams = test::fuzzFor(
        arguments, seeds(seeding), 512, mutate, [&bytes](const QByteArray& input, std::mt19937& random) {
            feedCut(input, random);
            bytes += input.size();
        });
    std::printf("fuzz-terminal-screen: %lld streams (%lld bytes) fed without a fault\n", streams, bytes);
    return 0;
}

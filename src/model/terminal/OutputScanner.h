#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <optional>

namespace quon {

// Where the screen looks at the emulator (libvterm 0.1) between two writes of a
// program's output:
// - just past a possible restore of a saved cursor (ESC 8, or a control sequence
//   ending in u or l: CSI u, CSI ? 1048 l, CSI ? 1049 l), which may hold stray
//   controls: the emulator restores a cursor saved before the screen shrank
//   without clamping it;
// - at a repeat of the last character (REP, CSI Ps b), which the emulator writes
//   past the row when that character is wide.
// Its parse follows the emulator's: it must see every repeat that the emulator
// would take, which loops for ever when no character came before it. Text is
// skipped to the next escape in one step, keeping its last character.
// Sequences and strings come whole in one write (SequenceGuard); strings are
// never cut.
class OutputScanner {
public:
    struct Stop {
        enum Kind { restore, repeat } kind;
        qsizetype start; // of the sequence
        qsizetype end; // just past it
        long count = 1; // of a repeat
    };

    // The next stop in `bytes`; none when they hold none, and then the whole of
    // `bytes` has been read.
    std::optional<Stop> next(QByteArrayView bytes);
    // The UTF-8 bytes of the last character printed so far, or none.
    QByteArrayView lastCharacter() const { return QByteArrayView(m_last.data(), m_lastLength); }

private:
    enum class Mode { text, escape, sequence, string };

    // One byte of an escape or a control sequence at `at`; the stop it ends, or none.
    std::optional<Stop> step(QByteArrayView bytes, qsizetype at);
    void beginEscape(qsizetype at);
    void noteText(QByteArrayView text);

    Mode m_mode = Mode::text;
    qsizetype m_start = 0;
    bool m_intermediates = false; // after the escape
    bool m_plain = true; // the sequence has neither a leader nor an intermediate
    long m_first = 0; // its first parameter
    bool m_firstDone = false;
    std::array<char, 4> m_last {};
    qsizetype m_lastLength = 0;
};

} // namespace quon

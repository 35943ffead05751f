#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace quon {

// What of a program's output reaches the emulator (libvterm 0.1), which takes
// some sequences as they come and breaks on them:
// - Escape sequences and control strings arrive only whole, in one write: the
//   emulator keeps no part of a string across two writes (a split title arrived
//   as its tail), and a write boundary inside a sequence leaves no room for the
//   screen's own corrections. An unfinished one at the end of a read waits for
//   its end, up to `sequenceLimit` (`stringLimit` for a string) bytes, past which
//   it is dropped with the rest of it.
// - A sequence an escape cuts short, which the emulator abandons, is dropped.
// - A control sequence with more than `parameterLimit` parameters, which the
//   emulator writes past its array of them, or with a parameter above
//   `valueLimit`, whose counts overflow its cursor arithmetic, is dropped.
// - A status request (DECRQSS) the emulator does not know is answered here as
//   invalid, since its own answer reads the request's length as a text.
// - APC, PM and SOS strings, whose contents it would print, are dropped.
// The emulator's parser is thus between sequences after every write.
class SequenceGuard {
public:
    static constexpr qsizetype sequenceLimit = 4096;
    static constexpr qsizetype stringLimit = 64 * 1024;
    static constexpr int parameterLimit = 16;
    static constexpr long valueLimit = 65535;

    explicit SequenceGuard(std::function<void(const QByteArray&)> reply) : m_reply(std::move(reply)) { }

    // What of `bytes` (after what was held) goes on now: `bytes` itself or a part
    // of it when nothing is held back from before or dropped, else a copy in `storage`.
    QByteArrayView pass(QByteArrayView bytes, QByteArray& storage);

private:
    enum class Mode {
        text,
        escape, // after ESC, with or without intermediates
        csiLeader,
        csiParameters,
        csiIntermediates,
        string, // DCS or OSC, kept in `m_string`
        skipping, // a string that is dropped
    };
    class Output;

    // Takes one byte of an escape or control sequence; whether it ends it.
    bool step(char byte);
    // Takes bytes of a string from `at`; where the string ends, or none.
    qsizetype stringEnd(QByteArrayView bytes, qsizetype at);
    // Whether a whole string goes on to the emulator; a request answered here does not.
    bool keeps(QByteArrayView string);

    std::function<void(const QByteArray&)> m_reply;
    Mode m_mode = Mode::text;
    bool m_stringEscape = false; // the last byte of a string was an escape
    bool m_intermediates = false;
    bool m_dropped = false; // the current sequence does not go on
    int m_separators = 0;
    long m_value = 0;
    QByteArray m_held; // an unfinished sequence from its escape, when it began in an earlier read
    QByteArray m_string; // an unfinished string from its escape
    char m_introducer = 0; // of the string: 'P' for DCS, ']' for OSC
    qsizetype m_body = 0; // where the string's text starts in `m_string`
};

} // namespace quon

#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quon {

// The emulator (libvterm 0.1) gets well-formed UTF-8 only. Its decoder keeps a
// character that a control interrupted and then writes two code points for one
// byte past its buffer, and it prints a C1 control sent as UTF-8 with a width of
// -1. So a malformed sequence and a C1 control each become U+FFFD, and a
// character cut at the end of a read waits for its rest.
class TerminalText {
public:
    // What of `bytes` (after what was held) goes on now: `bytes` itself or a
    // part of it when nothing is replaced or joined, else a copy in `storage`.
    QByteArrayView pass(QByteArrayView bytes, QByteArray& storage);

private:
    QByteArray m_held; // the start of a character cut between two reads
};

} // namespace quon

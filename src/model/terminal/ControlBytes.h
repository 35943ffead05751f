#pragma once

namespace quon::ControlBytes {

// How the emulator (libvterm 0.1) parses escape and control sequences, for the parts
// of the screen that must read a program's output as it does.

constexpr char escape = '\x1b';

// CAN and SUB, which cancel a sequence or a string under way.
constexpr bool cancels(char byte)
{
    return byte == '\x18' || byte == '\x1a';
}

// Where a control string ends (BEL, the escape of ST) or is cancelled.
constexpr bool stopsString(char byte)
{
    return byte == '\a' || byte == escape || cancels(byte);
}

// A byte inside a sequence that neither goes into it nor ends it: C0 controls other
// than the escape and the cancels run there, NUL and DEL are ignored.
constexpr bool passesInsideSequence(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return (code < 0x20 || code == 0x7F) && byte != escape && !cancels(byte);
}

// What a byte after an escape, and after the intermediates that followed it, makes of
// the sequence: a control sequence starts at "[" even after intermediates, and APC,
// PM and SOS strings only without them; bytes above ASCII are skipped.
enum class AfterEscape { controlSequence, string, intermediate, final, skipped };

constexpr AfterEscape afterEscape(char byte, bool intermediates)
{
    const auto code = static_cast<unsigned char>(byte);
    if (byte == '[')
        return AfterEscape::controlSequence;
    if (byte == 'P' || byte == ']' || (!intermediates && (byte == '_' || byte == '^' || byte == 'X')))
        return AfterEscape::string;
    if (code <= 0x2F)
        return AfterEscape::intermediate;
    return code <= 0x7E ? AfterEscape::final : AfterEscape::skipped;
}

} // namespace quon::ControlBytes

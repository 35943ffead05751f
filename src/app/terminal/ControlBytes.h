#pragma once

namespace quon::ControlBytes {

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

} // namespace quon::ControlBytes

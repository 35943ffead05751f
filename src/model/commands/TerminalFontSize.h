#pragma once

namespace quon {

class AppSettings;

// The terminal font size that every terminal tab shares.
namespace TerminalFontSize {

inline constexpr int minimum = 8;
inline constexpr int maximum = 48;

// One point larger or smaller than the size in use, within 8 to 48; written
// only when it differs, and from then on the terminal keeps its own size.
void step(AppSettings& settings, int points);

} // namespace TerminalFontSize

} // namespace quon

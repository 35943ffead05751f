#pragma once

#include <QPalette>

namespace quon {

// The application's look: the Fusion style (`AppStyle`) with a light and a dark palette of ours.
class Appearance {
public:
    static QPalette lightPalette();
    static QPalette darkPalette();
    // Whether a palette draws dark: its text is lighter than its window.
    static bool isDark(const QPalette& palette);
    // Sets the style and the palette of the running application; nothing without a GUI.
    static void apply(bool dark);
};

} // namespace quon

#pragma once

#include <QPalette>

namespace quon {

// The application's palettes: a light and a dark one of ours. The style that
// draws with them is set up once where the application starts.
class Appearance {
public:
    static QPalette lightPalette();
    static QPalette darkPalette();
    // Whether a palette draws dark: its text is lighter than its window.
    static bool isDark(const QPalette& palette);
    // Sets the palette of the running application; nothing without a GUI.
    static void apply(bool dark);
};

} // namespace quon

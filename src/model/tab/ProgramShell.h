#pragma once

namespace quon {

// What the tabs, their commands and the window ask of the program around
// them: whether it may end, ending it, and which of its windows has the
// keyboard. The shell implements it and installs itself as it takes over the tabs.
class ProgramShell {
public:
    // The window that has the keyboard: none, the main window, or another one.
    // Without a main window, every window counts as another one.
    enum class KeyWindow { none, main, other };

    // The installed shell; before one is, the program may end at any time and has no windows.
    static ProgramShell& current();
    // Takes no ownership; none goes back to ending at once.
    static void install(ProgramShell* shell);

    // Whether the program may end now; says why not when it may not. Unsaved
    // preview edits are asked about first, and the program ends when they are settled.
    virtual bool shouldTerminate() = 0;
    // The quit request: ends the program unless something blocks it.
    virtual void quit() = 0;
    // Quits as quit() does and, once the program has ended, starts it again.
    virtual void relaunch() = 0;
    virtual KeyWindow keyWindow() = 0;
    // Closes the window that has the keyboard, as its close button would; nothing when none has.
    virtual void closeKeyWindow() = 0;

protected:
    ~ProgramShell() = default;
};

} // namespace quon

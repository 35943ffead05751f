#pragma once

namespace quon {

// What the tabs, their commands and the window ask of the program around
// them: whether it may end, and ending it. The shell implements it and
// installs itself as it takes over the tabs.
class ProgramShell {
public:
    // The installed shell; before one is, the program may end at any time.
    static ProgramShell& current();
    // Takes no ownership; none goes back to ending at once.
    static void install(ProgramShell* shell);

    // Whether the program may end now; says why not when it may not. Unsaved
    // preview edits are asked about first, and the program ends when they are settled.
    virtual bool shouldTerminate() = 0;
    // The quit request: ends the program unless something blocks it.
    virtual void quit() = 0;

protected:
    ~ProgramShell() = default;
};

} // namespace quon

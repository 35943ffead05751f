#pragma once

#include "support/ProgramFolder.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace quon::test {

// The home folder of a whole test program (HOME, and XDG_DATA_HOME below it) and its
// state folder (QUON_STATE_DIR): private folders, set while the program starts, before
// any thread runs, in every program that includes this header. A fixture that wants a
// fresh home empties this one (TempDir's folder constructor) rather than pointing HOME
// elsewhere: changing the environment while other threads run is a data race. glibc's
// getenv takes no lock, and setting a name that is not there, or unsetting one, rewrites
// the array that another thread's getenv may be walking, and may free it; GLib's worker
// thread and Qt's thread pool live on from one test to the next. GLib also keeps the
// first home it reads.
struct HeldHome {
    // Named as TempDir names its folders: a test's paths stay as long as they were.
    ProgramFolder home {"quontest"};
    ProgramFolder state {"quon-state-test"};

    HeldHome()
    {
        if (!home.isValid() || !state.isValid()) {
            std::fputs("cannot make the test program's home folder\n", stderr);
            std::abort();
        }
        ::setenv("HOME", home.path().c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home.path() + "/.local/share").c_str(), 1);
        ::setenv("QUON_STATE_DIR", state.path().c_str(), 1);
    }

    static const HeldHome& held()
    {
        static const HeldHome folders;
        return folders;
    }
};

// Made while the program starts.
[[maybe_unused]] inline const HeldHome& heldAtStart = HeldHome::held();

inline const QString& programHome()
{
    static const QString path = QString::fromStdString(HeldHome::held().home.path());
    return path;
}

} // namespace quon::test

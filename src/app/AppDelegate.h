#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>

namespace quon {

class TabsModel;

// Where the program's outside requests arrive: paths from file arguments and
// from later launches, and the request to quit. Paths that come before the
// tabs exist wait and are shown right after. Main thread only.
class AppDelegate {
public:
    AppDelegate() = delete;

    // The tabs take over; the paths that waited for them are shown on the next turn.
    static void adopt(TabsModel* tabs);
    static TabsModel* tabs();
    static const QStringList& pendingOpens();

    // Shows the last of `paths` in the left panel of the selected tab and
    // brings the window to the front.
    static void open(const QStringList& paths);
    // Whether the program may end now; says why not when it may not. Unsaved
    // preview edits are asked about first, and the program ends when they are settled.
    static bool shouldTerminate();
    enum class QuitOutcome {
        quitting, // the program ends
        refused, // something blocks it, and the user was told what
        pending, // the user is asked about unsaved edits first
    };
    // The quit request: ends the program unless something blocks it. `keptOpen`
    // runs when a pending question ends with the program staying open.
    static QuitOutcome quit(const std::function<void()>& keptOpen = [] {});
};

} // namespace quon

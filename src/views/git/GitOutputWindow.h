#pragma once

#include "core/git/GitRepository.h"
#include "model/git/GitRun.h"
#include "views/git/ToolWindow.h"

namespace quon {

// Everything a git run printed, in a window of its own: its summary over the
// full output as it was when the window opened. Each click opens a new one.
class GitOutputWindow final : public ToolWindow {
    Q_OBJECT

public:
    GitOutputWindow(const GitRun& run, const GitRepository& repository);

    // "git pull — site (main)".
    static QString title(const GitRun& run, const GitRepository& repository);
    static GitOutputWindow* show(const GitRun& run, const GitRepository& repository);
};

} // namespace quon

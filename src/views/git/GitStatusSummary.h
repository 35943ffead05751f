#pragma once

#include "core/git/GitStatus.h"

#include <QWidget>
#include <functional>

namespace quon {

// The status part of a git bar: "Clean" or the number of changes (a click
// commits), the commits ahead and behind, and "no upstream".
class GitStatusSummary final : public QWidget {
    Q_OBJECT

public:
    GitStatusSummary(const GitStatus& status, bool canCommit, std::function<void()> commit, QWidget* parent = nullptr);

    // "1 in conflict, 2 modified, 1 staged": the changes by class, empty for none.
    static QString detail(const GitStatus& status);
    // "3 changed".
    static QString changed(const GitStatus& status);

    // Gives `label` the bar's colour of `role` ("text", "secondary" or "border")
    // for the palette in force at `reference` (else at its parent), and marks it
    // so that `repaintAll` colours it again.
    static void paint(QWidget* label, const char* role, const QWidget* reference = nullptr);
    // Every marked label below `bar`, for the bar's palette.
    static void repaintAll(QWidget& bar);
};

} // namespace quon

#pragma once

#include "syntax/Highlighter.h"

#include <QStringView>

namespace quon {

// The colours of a unified difference (diff -u, git diff) read line by line:
// added and removed lines, hunk headers and the file lines around them. Inside a
// hunk its header's line counts decide, so a removed line that starts with
// "--- " is still a removed line. Used where no grammar module colours "diff".
class DiffHighlight {
public:
    DiffHighlight() = delete;

    static constexpr QStringView language = u"diff";

    // Sorted, never overlapping, never plain; empty when `isCancelled` said true.
    static QList<Span> spans(QStringView text, const IsCancelled& isCancelled);
};

} // namespace quon

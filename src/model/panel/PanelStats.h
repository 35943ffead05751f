#pragma once

#include <QtGlobal>

namespace quon {

// Figures of a panel's rows: non-folder entries, folders and the bytes of
// the non-folder entries, the ".." row left out.
struct PanelStats {
    int files = 0;
    int directories = 0;
    qint64 bytes = 0;

    bool operator==(const PanelStats&) const = default;
};

// Figures of what an operation would take; folders without a known size
// count as unsized.
struct SelectionStats {
    int count = 0;
    qint64 bytes = 0;
    int unsized = 0;

    bool operator==(const SelectionStats&) const = default;
};

} // namespace quon

#pragma once

#include <QString>
#include <optional>

namespace quon {

class PanelModel;

// Where the symbolic link under a panel's cursor points. Only links on the
// local disk count; Linux has no alias files.
struct LinkTarget {
    QString text; // the link's stored destination, as written (may be relative)
    std::optional<QString> destination; // the target's absolute path, links resolved, when it exists

    bool operator==(const LinkTarget&) const = default;

    // The link under the cursor, read from the disk; none for any other row.
    static std::optional<LinkTarget> of(const PanelModel& panel);
    // A link at `path`; none when it is no link or cannot be read.
    static std::optional<LinkTarget> read(const QString& path);
};

} // namespace quon

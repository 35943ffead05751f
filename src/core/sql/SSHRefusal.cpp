/*
 * Walks ssh's error lines from newest to oldest and cuts the reason out of the first that holds
 * "open failed".
 */
#include "core/sql/SSHRefusal.h"

namespace quon {

std::optional<QString> forwardRefusal(const QStringList& lines)
{
    static const QString marker = QStringLiteral("open failed: ");
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->contains(u"open failed"))
            continue;
        const qsizetype at = line->lastIndexOf(marker);
        // A line without the marker's colon and space is returned whole.
        QString reason = at < 0 ? *line : line->mid(at + marker.size());
        return reason.remove(QStringLiteral("connect failed: "));
    }
    return std::nullopt;
}

} // namespace quon

#pragma once

#include "core/fs/VirtualPath.h"
#include "core/ops/TransferDestination.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <optional>

namespace quon {

// What a copy or move fixes before it runs: the groups it splits into, its
// title and destination text in the operations window, where each item lands
// and which name the cursor goes to afterwards.
class TransferPlan {
    Q_DECLARE_TR_FUNCTIONS(TransferPlan)

public:
    using Resolution = TransferDestination::Resolution;

    TransferPlan(bool moving, QList<VirtualPath> sources, Resolution resolution);

    // "archive" inside an archive, the host's authority on a remote host (root
    // mode included), else "disk": each key runs as an operation of its own.
    static QString placeKey(const VirtualPath& source);
    // The sources grouped by place key, groups in order of first appearance.
    static QList<QList<VirtualPath>> byPlace(const QList<VirtualPath>& sources);

    bool moving() const { return m_moving; }
    const QList<VirtualPath>& sources() const { return m_sources; }
    const VirtualPath& directory() const { return m_resolution.directory; }
    // One new name when the single item gets one.
    std::optional<QStringList> naming() const;
    // The new name, else the single source's name; nothing for several items.
    std::optional<QString> landingName() const;
    QString title() const;
    // The destination folder's text, or the new item's with a new name.
    QString destinationText() const;
    // Local paths to count totals of; empty unless every source is local.
    QStringList measuring() const;
    // Where each source lands, in order.
    QList<VirtualPath> landings() const;
    // Every source and the destination folder are plain local places.
    bool allLocal() const;

private:
    bool m_moving;
    QList<VirtualPath> m_sources;
    Resolution m_resolution;
};

} // namespace quon

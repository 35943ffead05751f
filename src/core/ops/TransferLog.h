#pragma once

#include "core/fs/VirtualPath.h"

#include <QList>
#include <mutex>
#include <optional>

namespace quon {

// What a running copy, move or delete has done so far, for the tab to patch
// its panels from when the operation ends, however it ends. The worker
// writes, the main thread reads; each call takes the lock for its whole body.
class TransferLog final {
public:
    struct Done {
        QList<VirtualPath> originals; // in the order they were finished
        QList<VirtualPath> copies; // where each of them landed, at the same position
        friend bool operator==(const Done&, const Done&) = default;
    };
    struct UnderWay {
        VirtualPath item;
        VirtualPath landing; // where it is expected to land
        friend bool operator==(const UnderWay&, const UnderWay&) = default;
    };

    // `item` is being worked on, replacing one never finished.
    void begin(const VirtualPath& item, const VirtualPath& landing);
    // `item` landed at `as`; nothing is under way any more.
    void finish(const VirtualPath& item, const VirtualPath& as);
    Done done() const;
    std::optional<UnderWay> current() const;

private:
    mutable std::mutex m_mutex;
    Done m_done;
    std::optional<UnderWay> m_underWay;
};

} // namespace quon

#pragma once

#include "model/panel/FolderSizeSource.h"

#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QStringList>
#include <map>
#include <memory>

namespace quon::test {

// A size scope whose walks end only when the test says so: for the timing of
// the panel's requests. Everything else is answered at once.
class SlowSizeSource final : public FolderSizeSource {
public:
    QHash<QString, DirectorySizeState> stored; // what `states` answers
    QStringList started; // walked paths, in the order they began
    QStringList forgotten;
    QStringList calls; // "forget <path>" and "walk <path>", in order
    int inFlight = 0;
    int mostInFlight = 0;

    QFuture<QHash<QString, DirectorySizeState>> states(const QStringList& paths) override
    {
        QHash<QString, DirectorySizeState> found;
        for (const QString& path : paths)
            if (stored.contains(path))
                found.insert(path, stored.value(path));
        return QtFuture::makeReadyFuture(found);
    }

    QFuture<DirectorySizeState> measure(const QString& path) override
    {
        started.append(path);
        calls.append(u"walk " + path);
        mostInFlight = std::max(mostInFlight, ++inFlight);
        auto& promise = m_walks[path];
        promise = std::make_unique<QPromise<DirectorySizeState>>();
        promise->start();
        return promise->future();
    }

    QFuture<void> forget(const QString& path) override
    {
        forgotten.append(path);
        calls.append(u"forget " + path);
        return QtFuture::makeReadyFuture();
    }

    // Ends the walk of `path` with `state`.
    void finish(const QString& path, const DirectorySizeState& state)
    {
        auto& promise = m_walks.at(path);
        --inFlight;
        promise->addResult(state);
        promise->finish();
    }

private:
    std::map<QString, std::unique_ptr<QPromise<DirectorySizeState>>> m_walks;
};

} // namespace quon::test

#pragma once

#include "model/preview/MemoryBudget.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace quon {

// Decodes the pictures of one view off the main thread: one decode in flight, a
// newer request replaces a queued one, and answers to anything but the latest
// request are dropped. A picture much larger than the request's box that its format
// reads scaled comes at the box's size only; the view asks again with a larger box
// when it draws the picture larger. A picture over the decode budget comes at the
// largest size the budget allows; the picture it gives holds its size of the budget
// for as long as the picture is kept, so a sharper read is planned beside it.
class ImageLoader final : public QObject {
public:
    struct Request {
        QString path;
        int turns = 0; // quarter turns clockwise
        QSize box; // the device pixels the view draws the picture into
        bool operator==(const Request&) const = default;
    };
    struct Picture {
        QImage image; // smaller than `pixels` when read scaled
        QSize pixels; // after orientation and turns; empty when the file does not read
        bool animated = false; // several frames: the view plays the file itself
        bool capped = false; // smaller than asked: no larger read fits the decode budget
        std::shared_ptr<const MemoryBudget::Share> kept; // the image's bytes of the budget
    };

    explicit ImageLoader(QObject* parent = nullptr);

    // Reads from now on share `memory` instead of the decoders' shared budget; it
    // outlives every read the loader starts.
    void setBudget(MemoryBudget& memory) { m_budget = &memory; }

    // Called on the main thread with the answer to the latest request.
    std::function<void(const Request&, const Picture&)> onPicture;

    void load(const Request& request);
    bool busy() const { return m_running.has_value(); }

    // The work of one request, on any thread.
    static Picture decode(const Request& request, MemoryBudget& memory);

private:
    void start(const Request& request);
    void finished();

    MemoryBudget* m_budget;
    QFutureWatcher<Picture> m_watcher;
    std::optional<Request> m_running;
    std::optional<Request> m_queued;
    std::optional<Request> m_wanted;
};

} // namespace quon

#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

namespace quon {

// Decodes the pictures of one view off the main thread: one decode in flight, a
// newer request replaces a queued one, and answers to anything but the latest
// request are dropped. A picture much larger than the view's box that its format
// reads scaled comes first at the box's size, then whole (when the budget allows).
class ImageLoader final : public QObject {
public:
    struct Request {
        QString path;
        int turns = 0; // quarter turns clockwise
        QSize box; // the view in device pixels, for the first scaled read
        bool operator==(const Request&) const = default;
    };
    struct Picture {
        QImage image; // smaller than `pixels` while the whole picture is still coming
        QSize pixels; // after orientation and turns; empty when the file does not read
        bool animated = false; // several frames: the view plays the file itself
        bool last = true; // no better picture follows for this request
    };

    explicit ImageLoader(QObject* parent = nullptr);

    // Called on the main thread with each answer to the latest request.
    std::function<void(const Request&, const Picture&)> onPicture;

    void load(const Request& request);
    bool busy() const { return m_running.has_value(); }

    // The work of one request, on any thread; reports each picture to `report`,
    // which answers whether a better one is still wanted.
    static void decode(const Request& request, const std::function<bool(const Picture&)>& report);

private:
    void start(const Request& request);
    void answered(int index);
    void finished();

    QFutureWatcher<Picture> m_watcher;
    std::optional<Request> m_running;
    std::optional<Request> m_queued;
    std::optional<Request> m_wanted;
};

} // namespace quon

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

namespace quon {

// One copy of files to the clipboard, read off the main thread: a picture's
// data is read and decoded and a preview's own copy copied once more, which
// takes seconds for large files. The clipboard takes the result on a later
// turn, or the desktop beeps when the files cannot be read. Only the
// latest copy runs: a new one stops the one before. Each deletes itself once ended.
class ClipboardCopy final : public QObject {
    Q_OBJECT

public:
    ~ClipboardCopy() override;

    static ClipboardCopy* start(const QStringList& paths);

    // The busy banner's text.
    const QString& text() const { return m_text; }
    // Ends the copy at once, leaving the clipboard as it was.
    void stop();

signals:
    // The clipboard has the files, they could not be read, or the copy was stopped.
    void ended();

private:
    explicit ClipboardCopy(const QStringList& paths);
    void end();

    QString m_text;
    std::shared_ptr<std::atomic<bool>> m_stopped = std::make_shared<std::atomic<bool>>(false);
    bool m_ended = false;
};

} // namespace quon

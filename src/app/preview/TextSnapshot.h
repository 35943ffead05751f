#pragma once

#include <QString>
#include <QTimer>
#include <functional>

namespace quon {

class EditedText;

// A copy of an edited text made a slice per turn of the event loop: a long text
// is never copied in one turn, so a key typed meanwhile waits for one slice at
// most. The text must stay as it is until the copy is done; whoever changes it
// stops the copy first.
class TextSnapshot {
public:
    // The units copied in one turn: a fraction of a frame.
    static constexpr qsizetype sliceLength = 512 * 1024;

    TextSnapshot();
    // Copies `text`, replacing a copy under way, and hands the copy to `done`.
    void start(const EditedText& text, std::function<void(QString)> done);
    void stop();
    bool isCopying() const { return m_text != nullptr; }

private:
    void copySlice();

    const EditedText* m_text = nullptr;
    QString m_copy;
    std::function<void(QString)> m_done;
    QTimer m_next;
};

} // namespace quon

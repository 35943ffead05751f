#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace quon {

// Watches a widget for the keyboard focus: reports whether the focus lies inside
// it, pulls the focus in on request, and runs actions for plain key presses
// (no Shift, Ctrl, Alt or Meta) while it holds the focus or, if asked, anywhere
// in its window. The owner knows nothing of Qt's focus; the probe knows nothing
// of its owner.
class FocusProbe : public QObject {
    Q_OBJECT

public:
    using Keys = QHash<int, std::function<void()>>; // Qt::Key to action

    explicit FocusProbe(QWidget* watched);
    // A probe that goes while it holds the focus reports it lost.
    ~FocusProbe() override;

    bool focused() const { return m_focused; }
    void setKeys(Keys keys, bool keysAnywhere = false);
    // A new value of the request counter pulls the focus in; the first value only
    // does so with `grabOnAppear`.
    void update(int grab, bool grabOnAppear = false);
    // Whether the pull for the request counter's value `grab` is still to come:
    // that value is not yet seen, or its pull waits for a turn of the event loop.
    bool pulling(int grab) const { return grab != m_grabbed || m_pulling; }
    // The first widget inside the watched one that takes the keyboard and shows.
    QWidget* firstFocusable() const;

signals:
    void focusedChanged(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    bool handle(const QKeyEvent& event) const;
    void grabFocus();

    QPointer<QWidget> m_watched;
    Keys m_keys;
    bool m_keysAnywhere = false;
    std::optional<int> m_grabbed;
    bool m_pulling = false;
    bool m_focused = false;
};

} // namespace quon

#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

class QWidget;

namespace quon {

// A top-level window's frame kept under its own key in the user defaults, as the
// main window's is ("{{x, y}, {w, h}}"). A stored frame on no current screen
// comes back centred on the primary one, and one larger than its screen shrinks
// to it. Where the window system does not let programs place windows (Wayland)
// only the size comes back.
class SavedFrame final : public QObject {
    Q_OBJECT

public:
    // Saves each move and resize once it settles, and when the window hides.
    SavedFrame(QWidget& window, QString key, bool keepsPosition);

    // Gives the window its stored frame, else `first` centred on the primary screen.
    void restore(const QSize& first);
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    const QString m_key;
    const bool m_keepsPosition;
    QTimer m_saveSoon;
};

} // namespace quon

#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QVariant>
#include <optional>

class QWidget;

namespace quon {

class UserDefaults;

// Remembers the main window's frame, and whether it was maximised or full
// screen, across runs (key "mainWindow"), and publishes the main window for
// whoever attaches sheets or windows to it. The size is always restored; the
// position only where the window system lets a program place its windows.
class MainWindowState final : public QObject {
    Q_OBJECT

public:
    struct Saved {
        QRectF frame;
        bool zoomed = false;
        bool fullScreen = false;

        // None unless a dictionary whose "frame" text gives at least 100 by 100 points.
        static std::optional<Saved> read(const QVariant& stored);
        QVariantMap plist() const;
        bool operator==(const Saved&) const = default;
    };

    // Takes over `window`: sets its stored (or default) frame, shows it, and
    // from then on saves every move, resize and state change.
    MainWindowState(QWidget* window, UserDefaults& defaults);

    static QWidget* window();

    // The frame to use for `frame` on screens with these available areas:
    // kept where it overlaps a screen most, else centred on the main screen,
    // then moved and shrunk just enough to lie inside that screen.
    static QRectF visible(QRectF frame, const QList<QRectF>& screens, const std::optional<QRectF>& main);
    // The first frame: 85 % of the screen, at most 1440 by 900, centred.
    static QRectF defaultFrame(const QRectF& screen);
    // The rectangle text "{{x, y}, {w, h}}" and back.
    static QString rectText(const QRectF& rect);
    static std::optional<QRectF> rectFromText(const QString& text);
    // The available areas of the screens, and of the primary one.
    static QList<QRectF> availableScreens();
    static std::optional<QRectF> primaryScreen();
    // Whether the window system honours a program's window positions (X11 does, Wayland does not).
    static bool placesWindows();

    // Writes the window's state now when it changed.
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore();
    void setFrame(const QRectF& frame);

    QPointer<QWidget> m_window;
    UserDefaults& m_defaults;
    QTimer m_saveSoon;
};

} // namespace quon

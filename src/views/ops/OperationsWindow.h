#pragma once

#include <QWidget>
#include <functional>

namespace quon {

class OperationCenter;
class OperationsView;

// The small tool window that lists running operations. It belongs to the main
// window (stays above it, moves to a new main window), sits centred near its
// bottom edge where the window system lets us place windows, and never takes
// the keyboard from the file panels.
class OperationsWindow final : public QWidget {
    Q_OBJECT
public:
    using MainWindowFinder = std::function<QWidget*()>;

    explicit OperationsWindow(OperationCenter& center, MainWindowFinder mainWindow = activeMainWindow);

    // Shows the window for `center` whenever the center asks, making it on
    // first need and keeping it while `owner` lives; the window goes with it.
    static void follow(OperationCenter& center, QObject* owner, MainWindowFinder mainWindow = activeMainWindow);
    static QWidget* activeMainWindow();

    OperationsView* view() const { return m_view; }
    // Attaches to the main window (placing it when it attaches or was hidden)
    // and shows the window in front.
    void present();
    void dismiss();

private:
    void place(QWidget* mainWindow);
    void fitList();

    MainWindowFinder m_mainWindow;
    OperationsView* m_view;
};

} // namespace quon

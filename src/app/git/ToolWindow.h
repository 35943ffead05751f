#pragma once

#include <QList>
#include <QWidget>

namespace quon {

class BarStrip;
class ToolTextView;

// A top-level window of a tool's output (git output, diff): a tool bar ending
// in a close button over the output's text. It keeps its
// frame under its own name in the user defaults, opens with the stored size
// (a frame off every screen is ignored) centred where the window system lets
// us place windows, closes on Escape and is deleted when it closes. Open
// windows are kept in one list; quitting closes them all.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    // `frameName`: the user-defaults key of the frame; `size`: the first size.
    ToolWindow(QString frameName, QSize size, QSize smallest);
    ~ToolWindow() override;

    ToolTextView& text() const { return *m_text; }

    // Places and shows a new window in front and keeps it until it closes.
    static void present(ToolWindow* window);
    static QList<ToolWindow*> open();
    // Closes every open window; each stops its own work.
    static void closeAll();

protected:
    // The tool bar, `height` high, its items `inset` from the edges and `spacing` apart.
    BarStrip& toolbar(int height, int inset, int spacing);
    // Ends the tool bar with the close button.
    void addCloseButton();

    void closeEvent(QCloseEvent* event) override;
    // Escape closes, wherever the focus is in the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place();

    const QString m_frameName;
    const QSize m_size;
    BarStrip* m_bar = nullptr;
    ToolTextView* m_text;
};

} // namespace quon

#pragma once

#include "model/preview/PreviewZoom.h"
#include "widgets/EscClosableWindow.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

namespace quon {

class BarStrip;
class RawFileView;

// A top-level window of a tool's output (git output, diff): a tool bar ending
// in a close button over the output's text, read-only and wrapped in the text
// preview's view, coloured when it has a language. It keeps its
// frame under its own name in the user defaults, opens with the stored size
// (shrunk to the screen) centred where the window system lets
// us place windows, closes on Escape and is deleted when it closes. Open
// windows are kept in one list; quitting closes them all.
class ToolWindow : public EscClosableWindow {
    Q_OBJECT

public:
    // `frameName`: the user-defaults key of the frame; `size`: the first size.
    ToolWindow(const QString& frameName, QSize size, QSize smallest);
    ~ToolWindow() override;

    // The view of the output.
    RawFileView& view() const { return *m_view; }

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
    // Shows `text` in the catalogue's `language` (none: plain), at `points` (none:
    // the list font's size), with zoom gestures going to `onZoom` (none: ignored).
    void showText(const QString& text, const std::optional<QString>& language, std::optional<double> points,
        std::function<void(const PreviewZoom&)> onZoom);

private:
    const QSize m_size;
    BarStrip* m_bar = nullptr;
    RawFileView* m_view;
};

} // namespace quon

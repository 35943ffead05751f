#pragma once

#include "views/settingswindow/GeneralPane.h"
#include "widgets/EscClosableWindow.h"

#include <QSizeF>

class QScrollArea;

namespace quon {

class PreferencesView;

// The one settings window of a run: made on the first request, hidden when
// closed and shown again with the same pane. The pane follows the shared
// navigation (SettingsNavigation). When the shown pane's form does not fit,
// the window grows within its screen.
class SettingsWindow final : public EscClosableWindow {
    Q_OBJECT

public:
    static constexpr QSize firstSize {760, 600};
    static constexpr QSize smallestSize {640, 440};

    // Makes the window on the first call, then brings it to the front.
    static void present();
    // The window; none before the first `present()`.
    static SettingsWindow* window();
    // Where the General pane finds the tabs that sort again when the name order changes.
    static void setTabs(GeneralPane::Tabs tabs);

    PreferencesView& preferences() const { return *m_view; }
    // Grows the window to its pane, now and once more when late layouts have settled.
    void fitToContent();
    // By how much, per dimension, the most overflowing scrolling form under
    // `widget` exceeds its visible area; lists and text views never count.
    static QSizeF overflow(const QWidget* widget);
    // Makes a scroll area of rows count as a list: it scrolls, the window never grows for it.
    static void scrollsAsList(QScrollArea& area);

private:
    SettingsWindow();
    void fitPass();

    PreferencesView* m_view;
};

} // namespace quon

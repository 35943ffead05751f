#pragma once

#include "PreviewWindowTest.h"
#include "support/Screenshot.h"
#include "views/window/PreviewDragHandle.h"
#include "views/window/PreviewToolbar.h"
#include "widgets/ElidedLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>

namespace quon::test {

// A real click in the middle of a control.
inline void click(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
}

// Saves the bar as drawn with `hovered` under the pointer, `pressed` held down
// and whatever is on, in both appearances.
inline bool saveBar(PreviewToolbar& bar, QAbstractButton& hovered, QAbstractButton& pressed, const QString& name)
{
    const QPointF centre = hovered.rect().center();
    QEnterEvent enter(centre, hovered.mapToGlobal(centre), hovered.mapToGlobal(centre));
    QApplication::sendEvent(&hovered, &enter);
    pressed.setDown(true);
    const bool saved = saveScreenshots(&bar, name);
    pressed.setDown(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&hovered, &leave);
    return saved;
}

// The preview's tool bar in the real window.
class PreviewBarTest : public PreviewWindowTest {
protected:
    // The preview open on `name` and the bar showing it, once its handle holds the file.
    void preview(const QString& name)
    {
        PreviewWindowTest::preview(name);
        ASSERT_TRUE(turnedUntil([&] {
            return panel().preview().path() && panel().preview().path()->endsWith(name) && bar().isVisible()
                && bar().dragHandle().path() == panel().preview().path();
        }));
    }

    PreviewToolbar& bar() { return pane().toolbar(); }
    QString summary() { return bar().summaryLabel().text(); }
};

} // namespace quon::test

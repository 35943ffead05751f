#pragma once

#include <QList>
#include <QScrollArea>

class QAbstractButton;

namespace quon {

// The settings window's row of pane buttons: an icon over a title each, the
// selected one outlined in the accent colour. The buttons never take the
// keyboard focus. A row wider than the window scrolls sideways.
class SettingsTabBar final : public QScrollArea {
    Q_OBJECT

public:
    struct Tab {
        QString id;
        QString title; // already translated
        QString themeIcon; // the freedesktop icon name
        QString ownIcon; // our drawing, where the icon theme has none
    };

    explicit SettingsTabBar(const QList<Tab>& tabs, QWidget* parent = nullptr);

    // Shows the tab `id` selected; an id of no tab selects none.
    void setSelection(const QString& id);
    QAbstractButton* button(const QString& id) const;

signals:
    // A button was clicked.
    void chosen(const QString& id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
    void showSelected();

    QList<QAbstractButton*> m_buttons;
};

} // namespace quon

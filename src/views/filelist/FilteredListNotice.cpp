/*
 * Shows an amber strip with the number of rows a quick filter leaves, and a button to end the
 * filtering. The panel's changed signal leads to refresh(), which sets both visibility and text.
 * The button asks the panel to close its foot bar and gives the focus back to the list.
 */
#include "views/filelist/FilteredListNotice.h"

#include "model/panel/PanelModel.h"
#include "views/filelist/FootBarView.h"
#include "views/filelist/ListPane.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ViewStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quon {

FilteredListNotice::FilteredListNotice(PanelModel& panel, QWidget* parent)
    : QWidget(parent), m_panel(&panel), m_text(new ElidedLabel(Qt::ElideMiddle, this)),
      m_showAll(new QPushButton(
          //: Filtered-list notice: shows every row again
          tr("Show All"), this))
{
    applyInk();
    const QFont font = ViewStyle::font(12, QFont::Medium);
    auto* icon = new QLabel(QStringLiteral("≡"), this);
    for (QWidget* item : std::initializer_list<QWidget*> {icon, m_text, m_showAll})
        item->setFont(font);
    m_showAll->setFlat(true);
    // A click on the button must not take the keyboard focus away from the list.
    m_showAll->setFocusPolicy(Qt::NoFocus);
    m_showAll->setToolTip(/*: Tooltip of the button that shows the whole list again. */ tr("Clear the filter (Esc)"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(6);
    row->addWidget(icon);
    // The stretch gives the spare width to the text, while icon and button keep their size.
    row->addWidget(m_text, 1);
    row->addSpacing(4);
    row->addWidget(m_showAll);
    connect(m_showAll, &QAbstractButton::clicked, this, [this] {
        if (m_panel)
            m_panel->closeFootBar();
        ListPane::focusActiveList();
    });
    connect(&panel, &PanelModel::changed, this, &FilteredListNotice::refresh);
    // The signal reports later changes, so the present state is read once here.
    refresh();
}

QString FilteredListNotice::text() const
{
    return m_text->text();
}

void FilteredListNotice::refresh()
{
    const bool filtered = m_panel && m_panel->quickFilter();
    setVisible(filtered);
    if (!filtered)
        return;
    // The full count also picks the plural form in tr(). The filter text is filled in last,
    // because a %2 typed by the user would otherwise be replaced by a later arg().
    const int all = int(FootBarView::countWithoutParent(m_panel->allEntries()));
    //: Above a filtered list: rows shown, rows in the folder, the filter text
    m_text->setText(tr("Filtered list: %1 of %2 items match “%3”", nullptr, all)
                        .arg(FootBarView::countWithoutParent(m_panel->entries()))
                        .arg(all)
                        .arg(m_panel->quickFilter()->text));
}

void FilteredListNotice::applyInk()
{
    // Black ink on amber, in light and dark alike.
    const QColor ink(0, 0, 0, 217);
    // setPalette() causes another PaletteChange, which calls this again through changeEvent(); the
    // check ends that loop.
    if (palette().color(QPalette::WindowText) == ink && palette().color(QPalette::ButtonText) == ink)
        return;
    QPalette own = palette();
    // The labels draw with WindowText and the button with ButtonText, and both inherit this
    // palette.
    own.setColor(QPalette::WindowText, ink);
    own.setColor(QPalette::ButtonText, ink);
    setPalette(own);
}

void FilteredListNotice::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyInk();
}

void FilteredListNotice::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor::fromRgbF(1.0f, 0.82f, 0.3f));
}

} // namespace quon

/*
 * Shows the target of the link under the panel's cursor and navigates to it on request. On
 * PanelModel::changed, refresh() reads the link into m_target and sets the labels from it.
 * restyle() and goToTarget() work from that stored value and do not read the link again, so they
 * reflect the last refresh.
 */
#include "views/filelist/LinkTargetBar.h"

#include "core/fs/PathText.h"
#include "model/panel/PanelModel.h"
#include "model/settings/Theme.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ToolbarButton.h"
#include "widgets/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quon {

LinkTargetBar::LinkTargetBar(PanelModel& panel, QWidget* parent)
    : BarStrip(26, 8, 6, parent), m_panel(&panel), m_icon(new QLabel(QStringLiteral("↪"), this)),
      m_label(new QLabel(
          //: Panel foot: where the symbolic link or alias under the cursor points
          tr("Link to:"), this)),
      m_text(new ElidedLabel(Qt::ElideMiddle, this)), m_destination(new ElidedLabel(Qt::ElideMiddle, this)),
      m_notFound(new QLabel(
          //: Panel foot: the link's target doesn't exist
          tr("(not found)"), this)),
      m_go(new ToolbarButton(QStringLiteral("→"), this))
{
    // The list type is spelled out because the items are of different classes, from which a plain
    // braced list could not deduce a common type.
    for (QWidget* item : std::initializer_list<QWidget*> {m_icon, m_label, m_text, m_destination, m_notFound})
        item->setFont(ViewStyle::font(12));
    m_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Their full width when there is room, shortened in the middle when not.
    m_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_destination->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_notFound->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_go->setFocusPolicy(Qt::NoFocus);
    m_go->setToolTip(/*: Tooltip of the link bar's button that goes to where a link points. */ tr("Go to the target"));
    QHBoxLayout* row = this->row();
    row->addWidget(m_icon);
    row->addWidget(m_label);
    row->addWidget(m_text);
    row->addWidget(m_destination);
    row->addWidget(m_notFound);
    row->addStretch(1);
    row->addWidget(m_go);
    connect(m_go, &QAbstractButton::clicked, this, &LinkTargetBar::goToTarget);
    connect(&panel, &PanelModel::changed, this, &LinkTargetBar::refresh);
    refresh();
}

void LinkTargetBar::refresh()
{
    if (!m_panel)
        return;
    // The disk is read only when the cursor row or the rows changed.
    if (m_panel->selectedIndex() == m_readRow && m_panel->revision() == m_readRevision)
        return;
    // Stored before the result is known, so a row that is no link counts as read too and is not
    // looked up again until the row or revision changes.
    m_readRow = m_panel->selectedIndex();
    m_readRevision = m_panel->revision();
    m_target = LinkTarget::of(*m_panel);
    setVisible(m_target.has_value());
    if (!m_target)
        return;
    const bool found = m_target->destination.has_value();
    m_text->setText(m_target->text);
    m_destination->setText(found ? QStringLiteral("→ ") + *m_target->destination : QString());
    // The destination is shown only if it adds something. A link with the text "../a" that leads
    // to "/x/a" shows both; one whose text is already "/x/a" shows it once.
    m_destination->setVisible(found && *m_target->destination != m_target->text);
    m_notFound->setVisible(!found);
    m_go->setVisible(found);
    restyle();
}

void LinkTargetBar::restyle()
{
    // A missing target turns the link's text and the "(not found)" label red, while the icon and
    // the caption keep the status colour. The destination uses that colour at 60 percent opacity.
    const QColor text = Theme::statusText().resolve(palette());
    const QColor red = ViewStyle::red(palette());
    const bool found = m_target && m_target->destination;
    colour(m_icon, text);
    colour(m_label, text);
    colour(m_text, found ? text : red);
    colour(m_notFound, red);
    QColor dimmed = text;
    dimmed.setAlphaF(0.6f);
    colour(m_destination, dimmed);
}

// Splits the destination into a folder to open and a name for the cursor: "/x/a" opens "/x" with
// "a". Does nothing for a link whose target was not found.
void LinkTargetBar::goToTarget()
{
    if (!m_panel || !m_target || !m_target->destination)
        return;
    const QString& destination = *m_target->destination;
    QString folder = PathText::deletingLastComponent(destination);
    // An empty folder part stands for the root, so a target directly below it still gets a folder
    // to open.
    if (folder.isEmpty())
        folder = QStringLiteral("/");
    m_panel->navigate(VirtualPath(folder), PathText::lastComponent(destination));
}

} // namespace quon

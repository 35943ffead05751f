#include "views/settingswindow/RowControls.h"

#include "widgets/Icons.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace quon {

namespace {

QToolButton* rowButton(const QIcon& icon, const QString& help, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setToolTip(help);
    button->setAutoRaise(true);
    return button;
}

} // namespace

RowControls::RowControls(
    bool isFirst, bool isLast, std::function<void(int)> move, std::function<void()> remove, QWidget* parent)
    : QWidget(parent),
      //: Tooltip of the button that moves a row up in an ordered list
      m_earlier(rowButton(Icons::moveUp(), tr("Earlier in the menu"), this)),
      //: Tooltip of the button that moves a row down in an ordered list
      m_later(rowButton(Icons::moveDown(), tr("Later in the menu"), this)),
      //: Tooltip of the button that removes a row from a list
      m_remove(rowButton(Icons::remove(), tr("Remove"), this))
{
    m_earlier->setEnabled(!isFirst);
    m_later->setEnabled(!isLast);
    connect(m_earlier, &QToolButton::clicked, this, [move] { move(-1); });
    connect(m_later, &QToolButton::clicked, this, [move] { move(+1); });
    connect(m_remove, &QToolButton::clicked, this, std::move(remove));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (QToolButton* button : {m_earlier, m_later, m_remove})
        row->addWidget(button, 0, Qt::AlignVCenter);
}

} // namespace quon

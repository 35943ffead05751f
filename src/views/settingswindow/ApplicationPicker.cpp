/*
 * Shows one application's path by its display name and reports the user's choices through
 * pathChosen. Neither button changes what is shown: the owner stores the emitted path and calls
 * setPath with the result.
 */
#include "views/settingswindow/ApplicationPicker.h"

#include "model/settingswindow/InstalledApps.h"
#include "views/settingswindow/AppChooser.h"
#include "widgets/ElidedLabel.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace quon {

ApplicationPicker::ApplicationPicker(const QString& emptyLabel, bool terminals, QWidget* parent)
    : QWidget(parent), m_emptyLabel(emptyLabel), m_label(new ElidedLabel(Qt::ElideLeft)),
      //: Button that opens the application chooser
      m_choose(new QPushButton(tr("Choose…"))),
      //: Button that goes back to the default application
      m_default(new QPushButton(tr("Default")))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_label, 1);
    row->addWidget(m_choose);
    row->addWidget(m_default);
    connect(m_choose, &QPushButton::clicked, this, [this, terminals] {
        AppChooser::choose(this, terminals, [this](const QString& chosen) { emit pathChosen(chosen); });
    });
    // An empty path stands for no application, which setPath shows as the empty label.
    connect(m_default, &QPushButton::clicked, this, [this] { emit pathChosen(QString()); });
    setPath(QString());
}

// Emits nothing, so a changed setting can be shown here without being written back. The full path
// stays readable in the tooltip, as the label is cut at its left.
void ApplicationPicker::setPath(const QString& path)
{
    m_path = path;
    m_label->setText(path.isEmpty() ? m_emptyLabel : InstalledApps::displayName(path));
    m_label->setToolTip(path);
    m_label->setForegroundRole(path.isEmpty() ? QPalette::PlaceholderText : QPalette::WindowText);
    m_default->setVisible(!path.isEmpty());
}

} // namespace quon

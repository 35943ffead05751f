/*
 * Keeps a check box and the launch check setting in step in both directions, with a privacy note
 * below the box.
 */
#include "views/settingswindow/UpdatesSection.h"

#include "model/settings/AppSettings.h"
#include "model/update/UpdateCheck.h"
#include "views/settingswindow/SettingsForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace quon {

UpdatesSection::UpdatesSection(AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings),
      //: Check box in the General settings pane; takes effect at the next start
      m_checkAtLaunch(new QCheckBox(tr("Check for updates at startup")))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(m_checkAtLaunch);
    column->addWidget(SettingsForm::note(UpdateCheck::privacyNote()));
    // Set before toggled is connected, so showing the stored value does not write it back.
    m_checkAtLaunch->setChecked(m_settings.checkForUpdatesAtLaunch());
    connect(m_checkAtLaunch, &QCheckBox::toggled, &m_settings, &AppSettings::setCheckForUpdatesAtLaunch);
    connect(&m_settings, &AppSettings::checkForUpdatesAtLaunchChanged, this, [this] {
        // Without the blocker, a change made elsewhere would make the box toggle and call the
        // setter again from within the settings' own signal.
        const QSignalBlocker quiet(m_checkAtLaunch);
        m_checkAtLaunch->setChecked(m_settings.checkForUpdatesAtLaunch());
    });
}

} // namespace quon

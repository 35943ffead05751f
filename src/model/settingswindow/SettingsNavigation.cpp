/*
 * Holds the requested settings pane and Open With item in one shared object and signals a change
 * only when the value differs.
 */
#include "model/settingswindow/SettingsNavigation.h"

namespace quon {

SettingsNavigation& SettingsNavigation::shared()
{
    // Never deleted, so it stays usable during static destruction.
    static SettingsNavigation* navigation = new SettingsNavigation;
    return *navigation;
}

void SettingsNavigation::setTab(const QString& tab)
{
    if (m_tab == tab)
        return;
    m_tab = tab;
    emit tabChanged();
}

void SettingsNavigation::setOpenWith(const std::optional<OpenWithChoice>& choice)
{
    if (m_openWith == choice)
        return;
    m_openWith = choice;
    emit openWithChanged();
}

} // namespace quon

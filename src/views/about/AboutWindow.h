#pragma once

#include "widgets/EscClosableWindow.h"

#include <QUrl>
#include <functional>

class QPushButton;

namespace quon {

// The one About window of a run: the icon, name, version and copyright, the
// support plate, the credits and the buttons for the acknowledgements, the
// update check and the website. Made on the first request, hidden when closed.
class AboutWindow final : public EscClosableWindow {
    Q_OBJECT

public:
    static constexpr QSize firstSize {560, 640};
    static constexpr QSize smallestSize {440, 420};

    // Makes the window on the first call, then brings it to the front.
    static void present();
    // The window; none before the first `present()`.
    static AboutWindow* window();
    // How a page of the website leaves the program: the desktop's browser; tests watch it.
    static std::function<void(const QUrl&)> openUrl;

    QPushButton& acknowledgementsButton() const { return *m_acknowledgements; }
    // None in a build without the update check.
    QPushButton* updateButton() const { return m_update; }
    QPushButton& websiteButton() const { return *m_website; }
    QPushButton& supportButton() const { return *m_support; }

private:
    AboutWindow();
    QWidget* header();
    QWidget* supportPlate();
    QWidget* credits();
    QWidget* buttonBar();

    QPushButton* m_acknowledgements = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_website = nullptr;
    QPushButton* m_support = nullptr;
};

} // namespace quon

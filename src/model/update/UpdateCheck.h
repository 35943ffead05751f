#pragma once

#include "model/update/Alert.h"
#include "model/update/Release.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <qcoro/qcorotask.h>

namespace quon {

class AppSettings;

// Whether a newer release of the program exists: reports the running version
// and language to the website, reads the release from the reply or the site's
// feed, and shows the result. One check runs at a time, on the main thread.
namespace UpdateCheck {

// Whether a check is under way, until its last alert is dismissed.
bool checking();

// Starts a check unless one runs. A quiet one shows only a newer release, and
// nothing when it fails. The About window's button and the menu call it with false.
void run(bool quietly);
// The check at start-up: quiet, and only while the setting asks for it.
void runAtLaunchIfWanted(const AppSettings& settings);

// Shows the alert about `release` (newer or up to date) and ends when it is
// dismissed; "Download" opens the release's address.
QCoro::Task<> present(Release release);

// What the settings and the About window say the check sends.
QString privacyNote();

// Requests the views answer. `showAlert` puts an alert on screen and ends with
// whether its first button was chosen; without one, no alert shows.
extern std::function<QCoro::Task<bool>(const Alert&)> showAlert;
// How a download page leaves the program: the desktop's browser.
extern std::function<void(const QUrl&)> openUrl;

} // namespace UpdateCheck

} // namespace quon

/*
 * Runs an update check from start to alert: run() takes the single slot, check() fetches the
 * release and decides whether to speak, and present() shows the alert and opens the download page.
 * Views plug in through showAlert and openUrl.
 */
#include "model/update/UpdateCheck.h"

#include "model/language/AppLanguage.h"
#include "model/settings/AppSettings.h"
#include "model/update/Exchange.h"
#include "model/update/Report.h"
#include "model/update/UpdateError.h"
#include "model/update/VersionOrder.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QScopeGuard>

namespace quon::UpdateCheck {

std::function<QCoro::Task<bool>(const Alert&)> showAlert;
std::function<void(const QUrl&)> openUrl = [](const QUrl& address) { QDesktopServices::openUrl(address); };

namespace {

bool s_checking = false;

// Holds `alert` by reference across the wait, so the caller must keep it alive until this task
// ends, as awaiting it in the same expression does.
QCoro::Task<bool> show(const Alert& alert)
{
    if (!showAlert)
        co_return false;
    co_return co_await showAlert(alert);
}

QCoro::Task<> check(bool quietly)
{
    // However the check ends, an error included, the next one may start.
    const auto done = qScopeGuard([] { s_checking = false; });
    std::optional<Release> release;
    QString reason;
    try {
        release = co_await fetch(Report::current());
    } catch (const UpdateError& error) {
        reason = error.userText();
    } catch (const std::exception& error) {
        reason = QString::fromUtf8(error.what());
    }
    if (!release) {
        if (!quietly)
            co_await show(Alert::failure(reason));
        co_return;
    }
    // With 1.2.0 running and 1.2.0 on offer, a quiet check ends here without a word, while one the
    // user asked for says the program is up to date.
    if (!quietly || isNewer(release->version, currentVersion()))
        co_await present(*release);
}

} // namespace

bool checking()
{
    return s_checking;
}

void run(bool quietly)
{
    if (s_checking)
        return;
    // Set before check() is called, because the task starts running at once and its guard clears
    // the flag; setting it afterwards could leave it stuck at true.
    s_checking = true;
    // Runs on by itself: the task's frame lives until the check ends.
    check(quietly);
}

void runAtLaunchIfWanted(const AppSettings& settings)
{
    if (settings.checkForUpdatesAtLaunch())
        run(true);
}

QCoro::Task<> present(Release release)
{
    const Alert alert = Alert::about(release, currentVersion(), AppLanguage::current());
    const bool download = co_await show(alert);
    // The other alerts' single button may also count as the first one chosen, so the kind must be
    // tested too.
    if (download && alert.kind == Alert::Kind::newer && isOnWebsite(release.url))
        openUrl(release.url);
}

QString privacyNote()
{
    //: Says what the update check sends; in the settings and the About window.
    return QCoreApplication::translate(
        "UpdateCheck", "The check tells the website this version and the app's language — nothing else.");
}

} // namespace quon::UpdateCheck

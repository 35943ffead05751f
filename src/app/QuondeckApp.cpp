#include "app/QuondeckApp.h"

#include "views/window/EditAlerts.h"

#include "app/AppDelegate.h"
#include "app/CloseAlert.h"
#include "core/askpass/SSHAskpass.h"
#include "core/fs/ArchiveFileSystem.h"
#include "core/fs/DirectorySizeStore.h"
#include "core/fs/StateFolder.h"
#include "core/ops/LocalCopyScratch.h"
#include "core/ops/StagingJournal.h"
#include "core/remote/SFTPFileSystem.h"
#include "core/sftp/SFTPConnections.h"
#include "core/sql/DatabaseSession.h"
#include "core/sql/SSHTunnel.h"
#include "model/commands/AppCommand.h"
#include "model/ops/OperationCenter.h"
#include "model/preview/PreviewScratch.h"
#include "model/program/IdentifierMigration.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "model/tab/AskpassQueue.h"
#include "model/window/Activity.h"
#include "views/director/ScreenshotDirector.h"
#include "views/ops/OperationsWindow.h"
#include "views/window/MainWindow.h"
#include "views/window/MainWindowState.h"
#include "widgets/AppStyle.h"
#if QUON_UPDATE_CHECK
#include "model/update/UpdateCheck.h"
#include "views/update/UpdateAlerts.h"
#endif

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstring>

namespace quon {

namespace {

void warn(QWidget* window, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The program still runs without its state folder; sizes and previews are then forgotten.
void warnAboutStateFolder(QWidget* window)
{
    const auto problem = StateFolder::problem();
    if (!problem)
        return;
    warn(window,
        //: Title of the warning shown at start when the program's own folder cannot be made.
        QCoreApplication::translate("QuondeckApp", "Quondeck can't keep its state"),
        //: %1 is the folder, %2 the system's reason.
        QCoreApplication::translate(
            "QuondeckApp", "The folder %1 could not be made: %2. Folder sizes and other state are not kept.")
            .arg(problem->path(), QString::fromLocal8Bit(::strerror(problem->code()))));
}

// The program runs on what its settings file still gave, and leaves the file as it is.
void warnAboutSettings(QWidget* window, const UserDefaults& defaults)
{
    if (!defaults.problem())
        return;
    warn(window,
        //: Title of the warning shown at start when the settings file is damaged and cannot be kept aside.
        QCoreApplication::translate("QuondeckApp", "Quondeck can't save its settings"),
        //: %1 is the settings file, %2 the system's reason.
        QCoreApplication::translate("QuondeckApp",
            "The settings file %1 could not be read in full, and it could not be kept aside: %2. The settings "
            "that could be read are used; the file is left as it is, and changes are not saved until the next start.")
            .arg(defaults.filePath(), *defaults.problem()));
}

// A change that cannot be written lasts until the program quits; the next change tries again.
void warnAboutSaving(QWidget* window, const UserDefaults& defaults, const QString& reason)
{
    warn(window,
        //: Title of the warning shown when a settings change cannot be written.
        QCoreApplication::translate("QuondeckApp", "Quondeck can't save its settings"),
        //: %1 is the settings file, %2 the system's reason, such as "No space left on device".
        QCoreApplication::translate("QuondeckApp",
            "The settings file %1 could not be written: %2. Changes last until Quondeck quits, and each new change "
            "tries to save them again.")
            .arg(defaults.filePath(), reason));
}

} // namespace

QuondeckApp::QuondeckApp()
{
    AppCommand::beep = [] { QApplication::beep(); };
    UserDefaults& defaults = UserDefaults::standard();
    IdentifierMigration::run(defaults, IdentifierMigration::formerDomains());
    DirectorySizeStore::useAppDatabase(true);
    ArchiveFileSystem::install();
    SFTPFileSystem::install();
    Activity::installSessionCheck([](const RemoteHost& host) { return SFTPConnections::shared().isConnected(host); });
    AppSettings& settings = AppSettings::shared();
    AppStyle::install();
    settings.applyTheme();
    m_tabs = new TabsModel(defaults, settings, this);
    m_tabs->refuse = CloseAlert::refuse;
    m_tabs->confirmClose = CloseAlert::confirm;
    AppDelegate::adopt(m_tabs);
    AskpassQueue::start(AskpassQueue::helperBesideProgram(), [tabs = QPointer<TabsModel>(m_tabs)]() -> AskpassQueue* {
        return tabs ? &tabs->selected().askpassQueue() : nullptr;
    });
    PreviewScratch::sweepOrphans();
    SSHTunnel::sweepLeftovers();
    LocalCopyScratch::sweep(LocalCopyScratch::sweepAge);
    StagingJournal::shared().sweep();
    m_window = std::make_unique<MainWindow>(*m_tabs, settings);
    EditAlerts::install(m_window.get());
    OperationsWindow::follow(OperationCenter::shared(), this, MainWindowState::window);
    // Before the launch check is scheduled: a screenshot run turns that check off.
    ScreenshotDirector::startIfAsked([tabs = QPointer<TabsModel>(m_tabs)] { return tabs.data(); },
        // A test withholds the window to see a run that never gets one.
        qEnvironmentVariableIsSet("QUON_TEST_WITHHOLD_WINDOW") ? std::function<QWidget*()>([] { return nullptr; })
                                                               : std::function<QWidget*()>(MainWindowState::window));
#if QUON_UPDATE_CHECK
    UpdateAlerts::install(m_window.get());
    // Once the window stands: the launch check asks the website only while the setting is on.
    QTimer::singleShot(std::chrono::seconds(3), this, [&settings] { UpdateCheck::runAtLaunchIfWanted(settings); });
#endif
    warnAboutStateFolder(m_window.get());
    warnAboutSettings(m_window.get(), defaults);
    connect(&defaults, &UserDefaults::saveFailed, m_window.get(),
        [window = m_window.get(), &defaults](const QString& reason) { warnAboutSaving(window, defaults, reason); });
    // The socket folder goes with the program; questions still open get their answers.
    // Database connections and their tunnels close before it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] {
        DatabaseSession::closeEverySession();
        if (SSHAskpass* askpass = SSHAskpass::shared())
            askpass->shutDown();
    });
}

QuondeckApp::~QuondeckApp() = default;

} // namespace quon

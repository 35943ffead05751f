// Times a launch of the program from the process start to its first painted
// window with both panels of the selected tab listed (10,000 entries each),
// once with one saved tab and once with ten, beside `ls -l` of both folders.
// Each run is a fresh process over a private settings and state folder.
#include "app/QuondeckApp.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "model/tab/TabState.h"
#include "support/BigFolder.h"
#include "support/Peer.h"
#include "views/window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int entries = 10000;
constexpr int runs = 7;
const char* childVariable = "QUON_BENCH_STARTUP_TABS";

bool listed(const quon::PanelModel& panel)
{
    return !panel.isNavigating() && panel.allEntries().size() == entries + 1;
}

// The launched program: settings with `tabs` saved tabs on the two folders,
// then the program's own start-up until both panels are listed and painted.
int launch(int argc, char** argv, int tabs, const QString& left, const QString& right)
{
    QApplication application(argc, argv);
    QJsonArray saved;
    for (int i = 0; i < tabs; ++i) {
        quon::TabState state;
        state.leftHome = left;
        state.rightHome = right;
        saved.append(state.toJson());
    }
    quon::UserDefaults::standard().setJson(QStringLiteral("tabs"), saved);
    quon::QuondeckApp quondeck;
    quon::AppModel& tab = quondeck.tabs().selected();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!listed(tab.left()) || !listed(tab.right()))
            return;
        quondeck.window().repaint();
        std::printf("ready\n");
        std::fflush(stdout);
        application.exit(0);
    });
    poll.start(1);
    return application.exec();
}

double launches(int tabs, const QString& scratch)
{
    return quon::bench::medianMs(runs, [&] {
        const QString home = scratch + QStringLiteral("/home");
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), QString::number(tabs));
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "QUON_STATE_DIR"})
            environment.insert(QString::fromLatin1(variable), home);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForReadyRead(60000) || !child.readAll().startsWith("ready")) {
            std::fprintf(stderr, "bench: the launched program did not get ready\n");
            std::exit(1);
        }
        child.waitForFinished(60000);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const char* scratchText = std::getenv("QUON_BENCH_DIR");
    const QString scratch = QString::fromLocal8Bit(scratchText ? scratchText : "/tmp") + QStringLiteral("/startup");
    const QString left = scratch + QStringLiteral("/left");
    const QString right = scratch + QStringLiteral("/right");
    if (const char* tabs = std::getenv(childVariable))
        return launch(argc, argv, std::atoi(tabs), left, right);

    QCoreApplication application(argc, argv);
    quon::bench::makeBigFolder(left, entries);
    quon::bench::makeBigFolder(right, entries);
    const QString both = u'\'' + left + QStringLiteral("' '") + right + u'\'';
    const double ls = quon::bench::medianShellMs(runs, QStringLiteral("ls -l ") + both);
    quon::bench::report(QStringLiteral("startup: 2 panels of 10,000, first paint"), launches(1, scratch),
        QStringLiteral("ls -l both"), ls);
    quon::bench::report(QStringLiteral("startup: the same with 10 saved tabs"), launches(10, scratch),
        QStringLiteral("ls -l both"), ls);
    return 0;
}

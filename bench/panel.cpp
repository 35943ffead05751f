// Navigates a panel to a folder of 100,000 entries and times until its sorted
// rows are published, beside `ls -l -U`; then the quick filter's time per
// keystroke over those rows, beside `ls | grep`.
#include "core/fs/BulkLister.h"
#include "model/panel/PanelModel.h"
#include "support/BigFolder.h"
#include "support/Peer.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int entries = 100000;
constexpr int runs = 7;
const QString typed = QStringLiteral("report-99");

// Turns the event loop until the listing landed and its change was published.
void publishRows(bool& published)
{
    published = false;
    while (!published)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const char* scratch = std::getenv("QUON_BENCH_DIR");
    const QString path = QString::fromLocal8Bit(scratch ? scratch : "/tmp") + QStringLiteral("/panel");
    quon::bench::makeBigFolder(path, entries);

    // The trust store of this run's scratch folder, not the user's.
    quon::GitTrust trust(path + QStringLiteral(".state.sqlite"));
    const quon::PanelServices services {.gitTrust = &trust};
    quon::PanelModel panel(
        QStringLiteral("/"), quon::EntrySort::name, true, std::make_shared<quon::BulkLister>(), services);
    bool published = false;
    QObject::connect(&panel, &quon::PanelModel::changed, [&](quon::PanelModel::Changes changes) {
        if (changes.testFlag(quon::PanelModel::entriesChanged) && !panel.isNavigating())
            published = true;
    });
    auto navigate = [&] {
        panel.navigate(path);
        publishRows(published);
    };
    navigate(); // warms the caches for everyone
    if (panel.allEntries().size() != entries + 1) {
        std::fprintf(stderr, "listed %lld of %d entries\n", static_cast<long long>(panel.allEntries().size()), entries);
        return 1;
    }

    const QString quoted = u'\'' + path + u'\'';
    const double ls = quon::bench::medianShellMs(runs, QStringLiteral("ls -l -U ") + quoted);
    // Each run leaves the folder first, so the rows really change and are published.
    const double ours = quon::bench::medianMs(runs, navigate, [&] {
        panel.navigate(QStringLiteral("/"));
        publishRows(published);
    });
    quon::bench::report(
        QStringLiteral("panel: navigate to 100,000 entries, rows published"), ours, QStringLiteral("ls -l -U"), ls);

    // One keystroke: the filter grows by one character and is applied to every row.
    const double perKeystroke = quon::bench::medianMs(runs, [&] {
        for (const QChar c : typed)
            panel.startQuickFilter(QString(c));
        panel.closeFootBar();
    }) / (typed.size() + 1);
    const double grep = quon::bench::medianShellMs(runs, QStringLiteral("ls -U ") + quoted + u" | grep -i report-99");
    quon::bench::report(QStringLiteral("quick filter, one keystroke over 100,000 rows"), perKeystroke,
        QStringLiteral("ls -U | grep -i"), grep);
    return 0;
}

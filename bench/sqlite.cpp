// The database preview over a table of 1,000,000 rows, offscreen: the first painted
// grid and a page read at row 900,000, each beside sqlite3 -readonly running the same
// LIMIT/OFFSET read (target 1.2x); the background count beside sqlite3's count(*)
// (target 1.1x), and the longest frame of the window while that count runs (target 16 ms).
// The count is timed from showing the file, so its first list and page come first:
// sqlite3 reads the same list and page before its count(*).
#include "model/preview/SQLiteTablesModel.h"
#include "support/Peer.h"
#include "support/Turns.h"
#include "views/preview/SQLitePreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

using namespace quon;

constexpr qint64 rows = 1'000'000;
constexpr int farRow = 900'000;

// Calls `painting` as each paint event reaches the widget, before it paints.
class PaintWatch final : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void(const QPaintEvent&)> painting)
        : m_widget(widget), m_painting(std::move(painting))
    {
        widget->installEventFilter(this);
    }
    ~PaintWatch() override { m_widget->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painting(*static_cast<QPaintEvent*>(event));
        return false;
    }

private:
    QWidget* m_widget;
    std::function<void(const QPaintEvent&)> m_painting;
};

struct Window {
    SQLitePreview view;

    Window()
    {
        view.resize(1000, 700);
        view.show();
        QCoreApplication::processEvents();
    }

    QString cell(int row) const { return view.grid()->model()->index(row, 0).data().toString(); }

    // Turns the event loop until the grid has painted the row with its page in:
    // the first such paint ends the wait, no extra one is forced.
    void paintRow(int row)
    {
        QTableView* grid = view.grid();
        bool painted = false;
        PaintWatch watch(grid->viewport(), [&](const QPaintEvent& paint) {
            const QModelIndex index = grid->model()->index(row, 0);
            painted = painted || (!cell(row).isEmpty() && paint.region().intersects(grid->visualRect(index)));
        });
        bench::turnUntil([&] {
            const QModelIndex index = grid->model()->index(row, 0);
            grid->scrollTo(index);
            index.data(); // asks for its page
            return painted;
        });
    }

    bool counted() const
    {
        return view.tablesView()->model()->index(0, SQLiteTablesModel::countColumn).data().isValid();
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = bench::scratchFolder();
    const QString path = folder + QStringLiteral("/sqlite-bench.db");
    QFile::remove(path);
    bench::shell(QStringLiteral("sqlite3 '%1' \"CREATE TABLE items(n INTEGER, label TEXT, price REAL);"
                                " WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < %2)"
                                " INSERT INTO items SELECT i, 'item number ' || i, i * 0.25 FROM k;\"")
                     .arg(path)
                     .arg(rows - 1));
    const QString peer = QStringLiteral("sqlite3 -readonly '%1' \"%2\" >/dev/null").arg(path);
    constexpr int rounds = 7;

    std::optional<Window> window;
    const bench::Paired first = bench::alternate(
        rounds,
        [&] {
            window->view.showFile(path, false);
            window->paintRow(0);
        },
        peer.arg(QStringLiteral("SELECT rowid, * FROM items LIMIT 200 OFFSET 0")), [&] { window.emplace(); });
    bench::report(QStringLiteral("sqlite first grid paint"), first, QStringLiteral("sqlite3 -readonly LIMIT 200"));

    Window shown;
    shown.view.showFile(path, false);
    bench::turnUntil([&] { return shown.counted() && shown.view.grid()->model()->rowCount() == rows; });
    int round = 0;
    const bench::Paired far = bench::alternate(
        rounds, [&] { shown.paintRow(farRow + 1000 * round++); },
        peer.arg(QStringLiteral("SELECT rowid, * FROM items LIMIT 200 OFFSET %1").arg(farRow)));
    bench::report(QStringLiteral("sqlite page at row 900,000"), far, QStringLiteral("sqlite3 -readonly OFFSET 900000"));

    // Frames while the count runs; the one that takes the count in lays out a million rows.
    double longestFrameMs = 0;
    double countedFrameMs = 0;
    const bench::Paired count = bench::alternate(
        rounds,
        [&] {
            window->view.showFile(path, false);
            bench::turnUntil([&] {
                QElapsedTimer frame;
                frame.start();
                window->view.grid()->viewport()->repaint();
                window->view.tablesView()->viewport()->repaint();
                QCoreApplication::processEvents();
                const double frameMs = frame.nsecsElapsed() / 1e6;
                if (window->counted())
                    countedFrameMs = std::max(countedFrameMs, frameMs);
                else
                    longestFrameMs = std::max(longestFrameMs, frameMs);
                return window->counted();
            });
        },
        peer.arg(QStringLiteral("SELECT name, type, sql FROM sqlite_master WHERE type IN ('table', 'view');"
                                " SELECT rowid, * FROM items LIMIT 200 OFFSET 0; SELECT count(*) FROM items")),
        [&] { window.emplace(); });
    bench::report(
        QStringLiteral("sqlite list, first page and count"), count, QStringLiteral("sqlite3 list, page, count(*)"));

    const auto ratio
        = [](const bench::Paired& times) { return bench::median(times.oursMs) / bench::median(times.peerMs); };
    std::printf("sqlite: first paint %.2fx (target 1.2: %s), page at 900,000 %.2fx (target 1.2: %s), "
                "count %.2fx (target 1.1: %s), longest frame during the count %.1f ms (target 16: %s), "
                "the frame taking the count in %.1f ms\n",
        ratio(first), bench::verdict(ratio(first), 1.2), ratio(far), bench::verdict(ratio(far), 1.2), ratio(count),
        bench::verdict(ratio(count), 1.1), longestFrameMs, bench::verdict(longestFrameMs, 16), countedFrameMs);
    QFile::remove(path);
    return 0;
}

/*
 * Opens menus and dialogs, pictures them and closes them again without blocking the coroutine that
 * drives it. The pop functions find the table, obtain a menu and choose a point, then go through
 * whileMenu(); whileModal() does the same job for dialogs. Both rest on whileOpen(), which queues
 * the opening, waits, shoots, and runs the closing step even after a failed picture. A menu can
 * delete itself on closing, so the closing code holds it by a guarded pointer.
 */
#include "views/director/MenuDrivers.h"

#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "views/director/DirectorConsole.h"
#include "views/director/DirectorPictures.h"
#include "views/director/DirectorStage.h"
#include "views/director/DirectorWaits.h"
#include "views/director/PanelDrivers.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FileTableHeader.h"
#include "widgets/PaneColourMenu.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTimer>
#include <exception>

namespace quon::MenuDrivers {

namespace {

// Each attempt waits up to 400 ms after close() and 600 ms after Escape, so a stuck menu holds the
// run for about 5 s.
constexpr int closeAttempts = 5;
constexpr std::chrono::milliseconds cancelWait {400};
constexpr std::chrono::milliseconds escapeWait {600};

void postEscape(QMenu* menu)
{
    // The event queue owns posted events, hence the new without a delete; they arrive once the
    // coroutine waits.
    QApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QApplication::postEvent(menu, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
}

QString closedLine(const char* how, int attempt, const QElapsedTimer& clock)
{
    return QStringLiteral("  menu closed by %1 (attempt %2, %3 s)")
        .arg(QLatin1String(how))
        .arg(attempt)
        .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1);
}

// Characters as the user sees them: a letter and its combining marks are one.
qsizetype seenCharacters(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder gives -1 past the end; "e" with a combining accent has one boundary to reach and
    // counts as 1.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

std::optional<QString> editableText(QWidget* view)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(view); plain && !plain->isReadOnly())
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(view); rich && !rich->isReadOnly())
        return rich->toPlainText();
    return std::nullopt;
}

// Opens what `open` shows on the next turn, as a click would, once this
// coroutine waits; pictures every window after `settle` seconds; ends it with
// `end` whether the picture was made or not, then passes the picture's failure on.
QCoro::Task<void> whileOpen(DirectorStage& stage, const QStringList& slotNames, std::function<void()> open,
    double settle, const std::function<QCoro::Task<void>()>& end)
{
    QTimer::singleShot(0, qApp, std::move(open));
    co_await DirectorWaits::pause(settle);
    std::exception_ptr failure;
    try {
        co_await DirectorPictures::shoot(stage, slotNames, PictureArea::allWindows);
    } catch (...) {
        // A handler cannot contain co_await, so the failure is kept until the closing step has
        // finished.
        failure = std::current_exception();
    }
    co_await end();
    if (failure)
        std::rethrow_exception(failure);
}

QPoint rowPoint(const FileListTableView& table, int row, int across)
{
    // visualRect() is in viewport coordinates; mapping to the table adds the header's offset,
    // which the later mapToGlobal() on the table expects.
    const QRect rect = table.visualRect(table.model()->index(row, 0));
    return table.viewport()->mapTo(&table, QPoint(rect.left() + across, rect.center().y()));
}

QCoro::Task<void> popTableMenu(
    DirectorStage& stage, FileListTableView& table, int row, QPoint at, QStringList slotNames)
{
    QMenu* menu = table.contextMenu(row);
    if (!menu)
        throw DirectorFailure(QStringLiteral("no menu"));
    const QPoint global = table.mapToGlobal(at);
    co_await whileMenu(stage, menu, slotNames, [menu, global] { menu->popup(global); });
}

} // namespace

QCoro::Task<void> whileMenu(DirectorStage& stage, QMenu* menu, QStringList slotNames, std::function<void()> open)
{
    // A menu that deletes itself on closing leaves this null, which the test below counts as
    // closed.
    QPointer<QMenu> held(menu);
    co_await whileOpen(stage, slotNames, std::move(open), 1.0,
        [held] { return close(held, [held] { return !held || !held->isVisible(); }); });
}

QCoro::Task<void> close(QMenu* menu, std::function<bool()> closed)
{
    QPointer<QMenu> held(menu);
    QElapsedTimer clock;
    clock.start();
    for (int attempt = 1; attempt <= closeAttempts; ++attempt) {
        // The menu may vanish during either wait, so the pointer is tested before each use.
        if (held)
            held->close();
        if (co_await DirectorWaits::until(cancelWait, closed)) {
            DirectorConsole::print(closedLine("cancel", attempt, clock));
            co_return;
        }
        if (held)
            postEscape(held);
        if (co_await DirectorWaits::until(escapeWait, closed)) {
            DirectorConsole::print(closedLine("Escape", attempt, clock));
            co_return;
        }
    }
    // Giving up only prints a line: throwing here would hide a picture failure that whileOpen()
    // still holds.
    DirectorConsole::print(QStringLiteral("  menu did not close"));
}

QCoro::Task<void> popBackgroundMenu(DirectorStage& stage, PanelModel& panel, QStringList slotNames)
{
    FileListTableView* table = PanelDrivers::table(stage, panel);
    if (!table)
        throw DirectorFailure(QStringLiteral("no table"));
    const int rows = table->model()->rowCount();
    // Below the last row: the menu of the empty space.
    const QRect last = rows > 0 ? table->visualRect(table->model()->index(rows - 1, 0)) : QRect();
    // An empty table has a null rectangle with left 0 and bottom -1, so the point is (160, 59) in
    // the viewport.
    const QPoint at = table->viewport()->mapTo(table, QPoint(last.left() + 160, last.bottom() + 60));
    co_await popTableMenu(stage, *table, -1, at, slotNames);
}

QCoro::Task<void> popRowMenu(DirectorStage& stage, PanelModel& panel, QString row, QStringList slotNames)
{
    FileListTableView* table = PanelDrivers::table(stage, panel);
    const auto& entries = panel.entries();
    const auto found
        = std::find_if(entries.begin(), entries.end(), [&](const FileEntry& entry) { return entry.name == row; });
    if (!table || found == entries.end())
        throw DirectorFailure(QStringLiteral("no table or row"));
    // The entry's position serves as its table row, so the table must show the entries in the same
    // order.
    const int index = int(found - entries.begin());
    co_await popTableMenu(stage, *table, index, rowPoint(*table, index, 140), slotNames);
}

int colourMenuRow(int rows)
{
    // Ten rows give 2, two give 1, and an empty table gives 0 rather than -1.
    return std::min(2, std::max(0, rows - 1));
}

QCoro::Task<void> popColourMenu(DirectorStage& stage, PanelModel& panel, QStringList slotNames)
{
    FileListTableView* table = PanelDrivers::table(stage, panel);
    if (!table)
        throw DirectorFailure(QStringLiteral("no colour menu"));
    const auto kind = stage.isLeft(panel) ? AppSettings::PaneKind::filesLeft : AppSettings::PaneKind::filesRight;
    QMenu* menu = PaneColourMenu::item(AppSettings::shared(), kind, table);
    if (!menu)
        throw DirectorFailure(QStringLiteral("no colour menu"));
    // Nothing else here deletes the menu; closing it does, and close() then sees its pointer go
    // null.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint global = table->mapToGlobal(rowPoint(*table, colourMenuRow(table->model()->rowCount()), 200));
    co_await whileMenu(stage, menu, slotNames, [menu, global] { menu->popup(global); });
}

QCoro::Task<void> popHeaderMenu(DirectorStage& stage, PanelModel& panel, QStringList slotNames)
{
    FileListTableView* table = PanelDrivers::table(stage, panel);
    FileTableHeader* header = table ? table->header() : nullptr;
    if (!header || !header->columnMenu)
        throw DirectorFailure(QStringLiteral("no header menu"));
    auto* menu = new QMenu(header);
    // Frees the menu on closing; otherwise it would stay with the header as its child until that
    // goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The header's own callback fills the menu, so it must run before the popup.
    header->columnMenu(*menu);
    const QPoint global = header->mapToGlobal(QPoint(330, header->height() - 2));
    co_await whileMenu(stage, menu, slotNames, [menu, global] { menu->popup(global); });
}

QCoro::Task<void> whileModal(DirectorStage& stage, QStringList slotNames, std::function<void()> open)
{
    co_await whileOpen(stage, slotNames, std::move(open), 1.2, []() -> QCoro::Task<void> {
        // Looked up only now, since the dialog may not have existed when whileModal() began;
        // without one the wait below ends at once.
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog)
            dialog->reject();
        // The result is dropped: a dialog still open after 3 s does not fail the scene.
        co_await DirectorWaits::until(std::chrono::seconds(3), [dialog] { return !dialog || !dialog->isVisible(); });
    });
}

QWidget* editableTextView(const DirectorStage& stage)
{
    // Read-only views yield no text and are passed over; exactly 50 characters are not enough.
    for (QWidget* view : PanelDrivers::views<QWidget>(stage.mainWindow()))
        if (const auto text = editableText(view); text && seenCharacters(*text) > 50)
            return view;
    return nullptr;
}

} // namespace quon::MenuDrivers

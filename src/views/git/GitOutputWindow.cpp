/*
 * Fills a tool window once from a finished or running git run: title, summary line and output
 * text. Nothing is connected to the run, so later changes to it do not reach the window.
 */
#include "views/git/GitOutputWindow.h"

#include "widgets/BarStrip.h"
#include "widgets/ElidedLabel.h"

#include <QHBoxLayout>

namespace quon {

GitOutputWindow::GitOutputWindow(const GitRun& run, const GitRepository& repository)
    : ToolWindow(QStringLiteral("GitOutputWindow"), QSize(720, 420), QSize(400, 200))
{
    setWindowTitle(title(run, repository));
    BarStrip& header = toolbar(30, 8, 8);
    auto* summary = new ElidedLabel(Qt::ElideMiddle, &header);
    summary->setObjectName(QStringLiteral("summary"));
    QFont font = summary->font();
    font.setPointSize(12);
    summary->setFont(font);
    summary->setText(run.summary());
    QPalette palette = summary->palette();
    // Only the text colour changes; the rest of the label's palette is kept.
    if (run.isTroubled())
        palette.setColor(QPalette::WindowText, Qt::red);
    summary->setPalette(palette);
    header.row()->addWidget(summary, 1);
    addCloseButton();
    // No language, size or zoom handler is passed, unlike in DiffWindow.
    showText(run.text(), std::nullopt, std::nullopt, {});
}

QString GitOutputWindow::title(const GitRun& run, const GitRepository& repository)
{
    QString title = run.command + QStringLiteral(" — ") + repository.name();
    // Without a head the brackets are left out, giving "git pull — site".
    if (repository.head)
        title += QStringLiteral(" (") + *repository.head + u')';
    return title;
}

GitOutputWindow* GitOutputWindow::show(const GitRun& run, const GitRepository& repository)
{
    auto* window = new GitOutputWindow(run, repository);
    present(window);
    return window;
}

} // namespace quon

#include "views/git/GitBar.h"

#include "model/panel/PanelModel.h"
#include "model/settings/Theme.h"
#include "views/git/GitOutputWindow.h"
#include "views/git/GitStatusSummary.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PlainButton.h"
#include "widgets/Spinner.h"
#include "widgets/SymbolButton.h"
#include "widgets/ToolbarButton.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace quon {

namespace {

QFont barFont(bool monospaced = false)
{
    QFont font;
    if (monospaced)
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    return font;
}

} // namespace

GitBar::GitBar(PanelModel& model, Actions actions, QWidget* parent)
    : BarStrip(rowHeight, 6, 4, parent), m_model(&model), m_actions(std::move(actions)), m_line(new QWidget(this)),
      m_lineRow(new QHBoxLayout(m_line))
{
    setLineAtBottom();
    m_lineRow->setContentsMargins(0, 0, 0, 2);
    m_lineRow->setSpacing(4);
    m_line->hide();
    connect(&model, &PanelModel::changed, this, [this](PanelModel::Changes changes) {
        if (changes & (PanelModel::repositoryChanged | PanelModel::gitRunChanged))
            rebuild();
    });
    rebuild();
}

QString GitBar::trustHelp()
{
    //: Tooltip of the git bar's trust banner.
    return tr("A repository's own settings can make git run commands on this computer. Until you trust it, Quondeck "
              "only reads its status, with those settings turned off; pull, commit and push would run them. Trust it "
              "only if you know where it came from: a folder out of an archive, a download or a disk someone gave you "
              "may not be what it looks like.");
}

void GitBar::restyle()
{
    GitStatusSummary::repaintAll(*this);
}

void GitBar::rebuild()
{
    // Later: the rebuild may come from a click on one of these.
    for (QHBoxLayout* layout : {row(), m_lineRow})
        while (QLayoutItem* item = layout->takeAt(0)) {
            if (QWidget* widget = item->widget()) {
                widget->hide();
                widget->deleteLater();
            }
            delete item;
        }
    const bool shown = m_model && m_model->repository();
    setVisible(shown);
    if (!shown)
        return;
    showLine(m_model->gitRun() && !m_model->gitRunning() && m_model->gitRun()->isTroubled());
    addRepository();
    addSeparator();
    if (m_model->repositoryTrusted())
        addButtons();
    else
        addBanner();
    if (const auto& status = m_model->gitStatus()) {
        addSeparator();
        auto* summary = new GitStatusSummary(
            *status, m_model->repositoryTrusted(), [this] { m_actions.run(GitAction::commit); }, this);
        // The counts keep their width: the branch's name and the upstream note shorten instead.
        summary->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row()->addWidget(summary);
    }
    row()->addStretch(1);
    row()->addSpacing(8);
    addRun();
    // At once, not on the next turn of the event loop as a layout would.
    for (QHBoxLayout* layout : {row(), m_lineRow})
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* widget = layout->itemAt(i)->widget())
                widget->show();
}

void GitBar::showLine(bool shown)
{
    m_line->setVisible(shown);
    setFixedHeight(shown ? rowHeight + lineHeight : rowHeight);
    const QMargins margins = row()->contentsMargins();
    row()->setContentsMargins(margins.left(), 0, margins.right(), 1 + (shown ? lineHeight : 0));
    placeLine();
}

void GitBar::placeLine()
{
    const QMargins margins = row()->contentsMargins();
    m_line->setGeometry(margins.left(), rowHeight - 1, width() - margins.left() - margins.right(), lineHeight);
}

void GitBar::resizeEvent(QResizeEvent* event)
{
    BarStrip::resizeEvent(event);
    placeLine();
}

void GitBar::addSeparator()
{
    auto* line = new QWidget(this);
    line->setFixedSize(1, 14);
    GitStatusSummary::paint(line, "border");
    row()->addSpacing(2);
    row()->addWidget(line);
    row()->addSpacing(2);
}

void GitBar::addLabel(QWidget* label)
{
    // Shrinks, down to nothing, before the space before the run area does.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    GitStatusSummary::paint(label, "text");
    row()->addWidget(label);
}

void GitBar::addRepository()
{
    const GitRepository& repository = *m_model->repository();
    row()->addWidget(new SymbolImage(Symbol::branch, 12, this));
    auto* name = new ElidedLabel(Qt::ElideMiddle, this);
    name->setObjectName(QStringLiteral("repository"));
    name->setFont(barFont(true));
    name->setText(repository.head.value_or(repository.name()));
    //: Tooltip of the git bar's branch: %1 is the repository's folder.
    name->setToolTip(tr("Repository: %1").arg(repository.root));
    name->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(name, &QWidget::customContextMenuRequested, this,
        [this, name](const QPoint& at) { showMenu(name->mapToGlobal(at)); });
    addLabel(name);
    // A narrow bar shortens the upstream note first: the branch keeps eight characters, a short name whole.
    const int eight = name->fontMetrics().horizontalAdvance(QStringLiteral("0000000…"));
    name->setMinimumWidth(std::min(name->sizeHint().width(), eight));
}

void GitBar::showMenu(const QPoint& at)
{
    if (!m_model)
        return;
    QMenu menu;
    const bool trusted = m_model->repositoryTrusted();
    //: Context menu of the git bar's branch.
    QAction* item = menu.addAction(trusted ? tr("Stop Trusting This Repository") : tr("Trust Repository"));
    item->setEnabled(!trusted || !m_model->gitRunning());
    connect(item, &QAction::triggered, this, [this, trusted] { m_actions.trust(!trusted); });
    menu.exec(at);
}

void GitBar::addBanner()
{
    row()->addWidget(new SymbolImage(Symbol::lock, 11, this));
    auto* text = new ElidedLabel(Qt::ElideRight, this);
    text->setFont(barFont());
    //: The git bar's banner in a repository that is not trusted.
    text->setText(tr("Pull, commit and push are off until you trust this repository"));
    text->setToolTip(trustHelp());
    addLabel(text);
    //: Button of the git bar's trust banner.
    auto* trust = new ToolbarButton(tr("Trust Repository"), this);
    trust->setObjectName(QStringLiteral("trust"));
    trust->setFocusPolicy(Qt::NoFocus);
    trust->setToolTip(trustHelp());
    connect(trust, &QAbstractButton::clicked, this, [this] { m_actions.trust(true); });
    row()->addWidget(trust);
}

void GitBar::addButtons()
{
    const bool running = m_model->gitRunning();
    const auto& status = m_model->gitStatus();
    for (GitAction action : GitActions::all) {
        auto* button = new ToolbarButton(GitActions::title(action), this);
        button->setObjectName(GitActions::rawValue(action));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(GitActions::help(action));
        button->setEnabled(!running && (action != GitAction::commit || (status && !status->isClean())));
        connect(button, &QAbstractButton::clicked, this, [this, action] { m_actions.run(action); });
        row()->addWidget(button);
    }
}

void GitBar::addRun()
{
    const std::optional<GitRun>& run = m_model->gitRun();
    if (!run)
        return;
    if (run->isRunning()) {
        row()->addWidget(new Spinner(14, this));
        auto* progress = new QLabel(run->summary(), this);
        progress->setFont(barFont());
        addLabel(progress);
        //: Button of the git bar that stops a running git action.
        auto* stop = new ToolbarButton(tr("Stop"), this);
        stop->setObjectName(QStringLiteral("stop"));
        stop->setFocusPolicy(Qt::NoFocus);
        connect(stop, &QAbstractButton::clicked, this, [this] {
            if (m_model)
                m_model->stopGit();
        });
        row()->addWidget(stop);
        return;
    }
    // A run that went wrong says why on a line of its own, as wide as the panel.
    QHBoxLayout* place = run->isTroubled() ? m_lineRow : row();
    auto* outcome = new PlainButton(run->summary(), this);
    outcome->setObjectName(QStringLiteral("outcome"));
    outcome->setFont(barFont());
    if (run->isTroubled())
        outcome->setColour(QColor(Qt::red));
    //: Tooltip of a finished git run's summary in the git bar.
    outcome->setToolTip(tr("Everything git printed"));
    connect(outcome, &QAbstractButton::clicked, this, [this] {
        if (m_model && m_model->gitRun() && m_model->repository())
            GitOutputWindow::show(*m_model->gitRun(), *m_model->repository());
    });
    outcome->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    place->addWidget(outcome, run->isTroubled() ? 1 : 0);
    auto* dismiss = new SymbolButton(Symbol::xmark, QSize(16, 16), 9, this);
    dismiss->setObjectName(QStringLiteral("dismiss"));
    dismiss->setMargins(QMargins());
    //: Tooltip of the button that removes a finished git run from the git bar.
    dismiss->setToolTip(tr("Dismiss"));
    connect(dismiss, &QAbstractButton::clicked, this, [this] {
        if (m_model)
            m_model->dismissGitRun();
    });
    place->addWidget(dismiss);
}

} // namespace quon

#include "views/git/GitStatusSummary.h"

#include "model/settings/Theme.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PlainButton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quon {

namespace {

QFont summaryFont()
{
    QFont font;
    font.setPointSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

const char* const textRole = "text";
const char* const secondaryRole = "secondary";
const char* const borderRole = "border";

QLabel* label(const QString& text, const QString& tip, QWidget* parent, const char* role = textRole)
{
    auto* item = new QLabel(text, parent);
    item->setFont(summaryFont());
    item->setToolTip(tip);
    GitStatusSummary::paint(item, role);
    return item;
}

} // namespace

GitStatusSummary::GitStatusSummary(
    const GitStatus& status, bool canCommit, std::function<void()> commit, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (status.isClean()) {
        auto* clean = new QWidget(this);
        auto* pair = new QHBoxLayout(clean);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(3);
        pair->addWidget(new SymbolImage(Symbol::checkmark, 11, clean));
        //: The git bar's status of a working tree without changes.
        pair->addWidget(label(tr("Clean"), QString(), clean));
        //: Tooltip of "Clean" in the git bar.
        clean->setToolTip(tr("Nothing to commit"));
        row->addWidget(clean);
    } else {
        auto* changes = new PlainButton(changed(status), this);
        changes->setObjectName(QStringLiteral("changes"));
        changes->setFont(summaryFont());
        changes->setDot(Theme::gitModified().resolve(palette()));
        changes->setEnabled(canCommit);
        //: Tooltip of the change count: %1 is the breakdown of the changes.
        changes->setToolTip(canCommit ? tr("%1 — click to commit").arg(detail(status)) : detail(status));
        connect(changes, &QAbstractButton::clicked, this, [commit] { commit(); });
        changes->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(changes);
    }
    if (status.ahead > 0)
        //: Tooltip of the git bar's ahead count.
        row->addWidget(label(QStringLiteral("↑") + QString::number(status.ahead),
            tr("%n commit(s) to push", nullptr, status.ahead), this));
    if (status.behind > 0)
        //: Tooltip of the git bar's behind count.
        row->addWidget(label(QStringLiteral("↓") + QString::number(status.behind),
            tr("%n commit(s) to pull", nullptr, status.behind), this));
    if (status.branch && !status.upstream) {
        const QString tip = status.hasNoRemote()
            //: Tooltip of "no upstream" in a repository without a remote.
            ? tr("The repository has no remote to push to")
            : /*: Tooltip of "no upstream": %1 is the remote a push sends the branch to. */ tr(
                "Push sets one: git push -u %1 HEAD")
                  .arg(status.pushRemote());
        // The note shortens before the counts do when the bar is narrow.
        auto* note = new ElidedLabel(Qt::ElideRight, this);
        //: The git bar's note on a branch without upstream.
        note->setText(tr("no upstream"));
        note->setFont(summaryFont());
        note->setToolTip(tip);
        paint(note, secondaryRole);
        note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row->addWidget(note);
    }
}

void GitStatusSummary::paint(QWidget* label, const char* role, const QWidget* reference)
{
    if (!reference)
        reference = label->parentWidget();
    label->setProperty("toolbarRole", QByteArray(role));
    const QByteArray name(role);
    QPalette palette;
    if (name == borderRole) {
        label->setAutoFillBackground(true);
        palette.setColor(QPalette::Window, Theme::toolbarBorder().resolve(reference->palette()));
    } else {
        const ThemeColor& colour = name == secondaryRole ? Theme::toolbarDisabled() : Theme::toolbarText();
        palette.setColor(QPalette::WindowText, colour.resolve(reference->palette()));
    }
    label->setPalette(palette);
}

void GitStatusSummary::repaintAll(QWidget& bar)
{
    for (QWidget* child : bar.findChildren<QWidget*>()) {
        const QByteArray role = child->property("toolbarRole").toByteArray();
        if (!role.isEmpty())
            paint(child, role.constData(), &bar);
    }
}

QString GitStatusSummary::detail(const GitStatus& status)
{
    qint64 conflicted = 0, modified = 0, untracked = 0, staged = 0;
    for (const GitChange& change : status.changes) {
        if (change.conflicted)
            ++conflicted;
        if (!change.conflicted && change.index != u'?' && change.worktree != u'.')
            ++modified;
        if (change.index == u'?')
            ++untracked;
        if (change.index != u'?' && change.index != u'.' && !change.conflicted)
            ++staged;
    }
    QStringList parts;
    if (conflicted)
        //: Part of the change breakdown.
        parts << tr("%1 in conflict").arg(conflicted);
    if (modified)
        //: Part of the change breakdown.
        parts << tr("%1 modified").arg(modified);
    if (untracked)
        //: Part of the change breakdown.
        parts << tr("%1 untracked").arg(untracked);
    if (staged)
        //: Part of the change breakdown.
        parts << tr("%1 staged").arg(staged);
    return parts.join(QStringLiteral(", "));
}

QString GitStatusSummary::changed(const GitStatus& status)
{
    //: The git bar's change count.
    return tr("%1 changed").arg(status.changes.size());
}

} // namespace quon

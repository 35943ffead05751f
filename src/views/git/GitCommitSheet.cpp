/*
 * Builds the commit dialog from a request and turns the user's ticks and text into one committed
 * signal. The constructor lays out title, change list, message and buttons, and only then fills in
 * the ticks and the message. m_chosen, a set of paths, is the truth about what is ticked: the
 * check boxes write to it, and setChosen writes it and then the boxes. Both ways end in refresh,
 * which updates the count and enables the commit buttons. Buttons and shortcuts meet in answer,
 * which checks ready again before it emits.
 */
#include "views/git/GitCommitSheet.h"

#include "model/settings/EntryColours.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PlainButton.h"
#include "widgets/ViewStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace quon {

namespace {

// A button that looks like a link, in the palette's link colour.
QLabel* linkButton(const QString& text, QWidget* parent)
{
    // The target "#" leads nowhere; it is there so that a click makes the label emit
    // linkActivated. The text is escaped because the label reads it as HTML.
    auto* link = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    link->setFont(ViewStyle::font(12));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return link;
}

// A change's one-letter code in the file list's git colour of that letter.
class ChangeCode final : public QWidget {
public:
    ChangeCode(QChar code, QWidget* parent) : QWidget(parent), m_code(code)
    {
        QFont bold = ViewStyle::monospace(14);
        bold.setBold(true);
        setFont(bold);
        // Measured after setFont, since the height comes from the bold font's metrics.
        setFixedSize(14, fontMetrics().height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(EntryColours::of(GitMark::change(m_code)).resolve(palette()));
        painter.drawText(rect(), Qt::AlignCenter, QString(m_code));
    }

private:
    QChar m_code;
};

QString pathText(const GitChange& change)
{
    // A change with an original path shows both, such as "old.txt → new.txt"; others show the path
    // alone.
    return change.originalPath ? *change.originalPath + QStringLiteral(" → ") + change.path : change.path;
}

} // namespace

GitCommitSheet::GitCommitSheet(const GitCommitRequest& request, QWidget* parent)
    : QDialog(parent), m_request(request), m_chosen(initiallyChosen(request.status))
{
    setWindowModality(Qt::WindowModal);
    //: Window title of the commit sheet.
    setWindowTitle(tr("Commit"));
    setFont(ViewStyle::font(14));
    setFixedWidth(560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    addTitle(column);
    addChanges(column);
    addMessage(column);
    addButtons(column);
    // The note has to agree with the shortcuts set up in addButtons, which push under the same
    // condition.
    const QString keys = m_request.status.hasNoRemote()
        //: The commit sheet's note at its foot, in a repository without a remote.
        ? tr("Ctrl+Return commits. Unticked files stay as they are, staged or not.")
        : /*: The commit sheet's note at its foot. */ tr(
            "Ctrl+Return commits and pushes. Unticked files stay as they are, staged or not.");
    auto* note = ViewStyle::label(keys, ViewStyle::font(12), true, true);
    column->addWidget(note);
    // Has to follow the four add calls: it ticks the boxes, which are created unticked, and its
    // refresh reads the message field and sets the count and both commit buttons.
    setChosen(m_chosen);
    // Setting a text emits textChanged, so refresh runs again and the buttons take the prefilled
    // message into account.
    m_message->setPlainText(request.message);
    m_message->moveCursor(QTextCursor::End);
    m_message->setFocus();
}

QSet<QString> GitCommitSheet::initiallyChosen(const GitStatus& status)
{
    QSet<QString> paths;
    for (const GitChange& change : status.changes)
        if (!change.conflicted)
            paths.insert(change.path);
    return paths;
}

int GitCommitSheet::listHeight(int changes)
{
    // 24 is the row height given to each item in addChanges, and 12 is added on top. Ten changes
    // give 252; three would give 84 and are raised to 140; twenty would give 492 and are cut to
    // 320, where the list scrolls.
    return std::clamp(24 * changes + 12, 140, 320);
}

void GitCommitSheet::addTitle(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* symbol = new SymbolImage(Symbol::branch, 16, this);
    row->addWidget(symbol);
    // The status's branch comes first, then the repository's head, then the plain word HEAD.
    const QString branch = m_request.status.branch.value_or(m_request.repository.head.value_or(QStringLiteral("HEAD")));
    // The title is rich text, so a branch name with "<" or "&" in it must be escaped to show as
    // written.
    const QString mono = QStringLiteral("<span style=\"font-family:monospace\">%1</span>").arg(branch.toHtmlEscaped());
    //: Title of the commit sheet: %1 is the branch.
    auto* title = ViewStyle::label(tr("Commit to %1").arg(mono), ViewStyle::font(15, QFont::DemiBold));
    title->setObjectName(QStringLiteral("title"));
    title->setTextFormat(Qt::RichText);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(ViewStyle::label(m_request.repository.name(), ViewStyle::font(14), true));
    column->addLayout(row);
}

void GitCommitSheet::addChanges(QVBoxLayout* column)
{
    auto* part = new QVBoxLayout;
    part->setSpacing(4);
    auto* row = new QHBoxLayout;
    m_count = ViewStyle::label(QString(), ViewStyle::font(12), true);
    m_count->setObjectName(QStringLiteral("count"));
    row->addWidget(m_count);
    row->addStretch(1);
    //: Ticks every change in the commit sheet.
    auto* all = linkButton(tr("All"), this);
    all->setObjectName(QStringLiteral("all"));
    //: Unticks every change in the commit sheet.
    auto* none = linkButton(tr("None"), this);
    none->setObjectName(QStringLiteral("none"));
    // Unlike the initial choice, this takes in changes in conflict too.
    connect(all, &QLabel::linkActivated, this, [this] {
        QSet<QString> paths;
        for (const GitChange& change : m_request.status.changes)
            paths.insert(change.path);
        setChosen(paths);
    });
    connect(none, &QLabel::linkActivated, this, [this] { setChosen({}); });
    row->addWidget(all);
    row->addSpacing(8);
    row->addWidget(none);
    part->addLayout(row);

    m_list = new QListWidget(this);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFixedHeight(listHeight(int(m_request.status.changes.size())));
    for (const GitChange& change : m_request.status.changes) {
        auto* item = new QListWidgetItem(m_list);
        auto* line = new QWidget;
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(4, 0, 4, 0);
        cells->setSpacing(8);
        auto* box = new QCheckBox(line);
        // The object name carries the path, by which setChosen finds out which change a box stands
        // for.
        box->setObjectName(change.path);
        // The path is captured by value because the handler outlives the loop's `change`.
        connect(box, &QCheckBox::toggled, this, [this, path = change.path](bool on) {
            if (on)
                m_chosen.insert(path);
            else
                m_chosen.remove(path);
            refresh();
        });
        cells->addWidget(box);
        cells->addWidget(new ChangeCode(change.code(), line));
        auto* path = new ElidedLabel(Qt::ElideMiddle, line);
        path->setFont(ViewStyle::monospace(14));
        path->setText(pathText(change));
        cells->addWidget(path, 1);
        if (change.isStaged())
            //: Beside a change in the commit sheet that is in git's index.
            cells->addWidget(ViewStyle::label(tr("staged"), ViewStyle::font(10), true));
        // The height must match the 24 that listHeight counts for each row.
        item->setSizeHint(QSize(0, 24));
        m_list->setItemWidget(item, line);
    }
    part->addWidget(m_list);
    column->addLayout(part);
}

void GitCommitSheet::addMessage(QVBoxLayout* column)
{
    auto* part = new QVBoxLayout;
    part->setSpacing(4);
    //: Label of the commit message field.
    part->addWidget(ViewStyle::label(tr("Message"), ViewStyle::font(12), true));
    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setFont(ViewStyle::font(14));
    m_message->setFixedHeight(80);
    // Tab moves on to the next control instead of typing a tab into the message.
    m_message->setTabChangesFocus(true);
    connect(m_message, &QPlainTextEdit::textChanged, this, &GitCommitSheet::refresh);
    part->addWidget(m_message);
    column->addLayout(part);
}

void GitCommitSheet::addButtons(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    const GitStatus& status = m_request.status;
    // Decides three things together: the note, whether the push button shows, and whether the
    // shortcuts push.
    const bool pushes = !status.hasNoRemote();
    QString note;
    if (!pushes)
        //: Beside the commit buttons of a repository without a remote: no push is offered.
        note = tr("No remote to push to");
    else if (status.branch && !status.upstream)
        //: Beside the commit buttons: %1 is the remote, %2 the branch a push gives an upstream.
        note = tr("Push sets %1/%2 as upstream").arg(status.pushRemote(), *status.branch);
    if (!note.isEmpty()) {
        auto* label = ViewStyle::label(note, ViewStyle::font(12), true);
        label->setObjectName(QStringLiteral("pushNote"));
        row->addWidget(label);
    }
    row->addStretch(1);
    auto* cancel = new QPushButton(/*: Button of the commit sheet. */ tr("Cancel"), this);
    //: Button of the commit sheet.
    m_commit = new QPushButton(tr("Commit"), this);
    m_commit->setObjectName(QStringLiteral("commit"));
    //: Button of the commit sheet: commits, then pushes.
    m_commitAndPush = new QPushButton(tr("Commit & Push").replace(u'&', QStringLiteral("&&")), this);
    m_commitAndPush->setObjectName(QStringLiteral("commitAndPush"));
    m_commitAndPush->setVisible(pushes);
    for (QPushButton* button : {cancel, m_commit, m_commitAndPush}) {
        // In a dialog, auto-default buttons answer to plain Return, which could commit or cancel
        // while the focus is on a check box.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_commit, &QPushButton::clicked, this, [this] { answer(false); });
    connect(m_commitAndPush, &QPushButton::clicked, this, [this] { answer(true); });
    // Return and the keypad's Enter are different keys in Qt, so each needs its own shortcut.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, pushes] { answer(pushes); });
    }
    column->addLayout(row);
}

QList<GitChange> GitCommitSheet::picked() const
{
    // Walking the status's list rather than the set keeps its order, and skips any chosen path
    // that is not among the changes.
    QList<GitChange> result;
    for (const GitChange& change : m_request.status.changes)
        if (m_chosen.contains(change.path))
            result.append(change);
    return result;
}

QString GitCommitSheet::message() const
{
    // A message of nothing but blanks and line breaks becomes empty, so ready refuses it.
    return m_message->toPlainText().trimmed();
}

bool GitCommitSheet::ready() const
{
    return !picked().isEmpty() && !message().isEmpty();
}

void GitCommitSheet::setChosen(const QSet<QString>& paths)
{
    m_chosen = paths;
    for (int row = 0; row < m_list->count(); ++row)
        if (auto* box = m_list->itemWidget(m_list->item(row))->findChild<QCheckBox*>()) {
            // Without the blocker each changed box would emit toggled, editing m_chosen and
            // running refresh once per row. One refresh after the loop does for all.
            const QSignalBlocker quiet(box);
            box->setChecked(m_chosen.contains(box->objectName()));
        }
    refresh();
}

void GitCommitSheet::refresh()
{
    //: The commit sheet's count: %1 ticked of %2 changes.
    m_count->setText(tr("%1 of %2 changes").arg(picked().size()).arg(m_request.status.changes.size()));
    const bool go = ready();
    m_commit->setEnabled(go);
    m_commitAndPush->setEnabled(go);
}

void GitCommitSheet::answer(bool push)
{
    // The shortcuts stay active while the buttons are disabled, so the check is needed here as
    // well. The sheet does not close itself on this path; it only emits.
    if (ready())
        emit committed(picked(), message(), push);
}

} // namespace quon

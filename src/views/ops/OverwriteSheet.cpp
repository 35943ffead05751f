#include "views/ops/OverwriteSheet.h"

#include "core/base/ControlPictures.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ViewStyle.h"

#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int sheetWidth = 600;

QString sizePart(const Conflict::Side& side, const Conflict::Side& other)
{
    if (side.isDirectory)
        //: Overwrite sheet: this side is a directory
        return OverwriteSheet::tr("directory");
    const QString size = QLocale().toString(qlonglong(side.size));
    if (other.isDirectory)
        //: Size of one side of a name clash; %1 is the size with digit grouping.
        return OverwriteSheet::tr("%1 bytes").arg(size);
    if (side.size == other.size)
        //: Size of one side of a name clash, equal to the other side's.
        return OverwriteSheet::tr("%1 bytes, same size").arg(size);
    return side.size > other.size
        ? /*: Size of one side of a name clash, larger than the other side's. */ OverwriteSheet::tr("%1 bytes, larger")
              .arg(size)
        //: Size of one side of a name clash, smaller than the other side's.
        : OverwriteSheet::tr("%1 bytes, smaller").arg(size);
}

QString timePart(const Conflict::Side& side, const Conflict::Side& other)
{
    const QString time
        = QLocale().toString(QDateTime::fromSecsSinceEpoch(side.modified).toLocalTime(), QLocale::ShortFormat);
    if (other.modified < 1)
        return time;
    if (side.modified == other.modified)
        //: Modification time of one side of a name clash, equal to the other side's.
        return OverwriteSheet::tr("%1, same time").arg(time);
    return side.modified > other.modified
        ? /*: Modification time of one side of a name clash, later than the other side's. */ OverwriteSheet::tr(
            "%1, newer")
              .arg(time)
        //: Modification time of one side of a name clash, earlier than the other side's.
        : OverwriteSheet::tr("%1, older").arg(time);
}

QHBoxLayout* buttonRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    return row;
}

} // namespace

OverwriteSheet::OverwriteSheet(OverwriteQuestion question, QWidget* parent)
    : QDialog(parent), m_question(std::move(question))
{
    const Conflict& conflict = m_question.conflict;
    setWindowModality(Qt::WindowModal);
    setFont(ViewStyle::font(14));
    setFixedWidth(sheetWidth);
    //: Window title of the question about a name clash.
    setWindowTitle(tr("Name conflict"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* title = new ElidedLabel(Qt::ElideMiddle);
    title->setFont(ViewStyle::font(15, QFont::DemiBold));
    title->setText(heading(conflict));
    title->setMinimumWidth(sheetWidth - 32);
    column->addWidget(title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    const std::pair<QString, std::pair<const Conflict::Side*, const Conflict::Side*>> rows[] = {
        //: Overwrite sheet: the row of the item being copied or moved.
        {tr("Source"), {&conflict.source, &conflict.target}},
        //: Overwrite sheet: the row of the item already in the way.
        {tr("Target"), {&conflict.target, &conflict.source}},
    };
    for (int row = 0; row < 2; ++row) {
        const auto& [label, sides] = rows[row];
        auto* name = ViewStyle::label(label, ViewStyle::font(13), true);
        grid->addWidget(name, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        auto* path = new ElidedLabel(Qt::ElideMiddle);
        path->setFont(ViewStyle::monospace(13));
        path->setText(sides.first->path);
        path->setToolTip(ControlPictures::shown(sides.first->path));
        grid->addWidget(path, row, 1);
        grid->addWidget(ViewStyle::label(describe(*sides.first, *sides.second), ViewStyle::font(13), true), row, 2);
    }
    column->addLayout(grid);

    if (!conflict.canOverwrite()) {
        column->addWidget(ViewStyle::label(conflict.source.isDirectory
                ? /*: Overwrite sheet: why a folder cannot replace a file. */ tr(
                    "A directory cannot take the place of a file.")
                : /*: Overwrite sheet: why a file cannot replace a folder. */ tr(
                    "A file cannot take the place of a directory."),
            ViewStyle::font(13), true));
        auto* row = buttonRow();
        //: Overwrite sheet button: leave this item out.
        row->addWidget(addButton(tr("Skip"), OverwriteAnswer::skip()));
        //: Overwrite sheet button: leave out this and every later clash.
        row->addWidget(addButton(tr("Skip all"), OverwriteAnswer::always(OverwriteRule::skipAll), u'n'));
        row->addStretch();
        column->addLayout(row);
        button(OverwriteAnswer::skip())->setDefault(true);
    } else {
        //: Overwrite sheet: the question for this one item.
        column->addWidget(ViewStyle::label(tr("Overwrite this one?"), ViewStyle::font(13), true));
        auto* row = buttonRow();
        //: Overwrite sheet button: replace the item in the way.
        row->addWidget(addButton(tr("Overwrite"), OverwriteAnswer::overwrite()));
        //: Overwrite sheet button: leave this item out.
        row->addWidget(addButton(tr("Skip"), OverwriteAnswer::skip(), u's'));
        row->addStretch();
        column->addLayout(row);
        button(OverwriteAnswer::overwrite())->setDefault(true);

        //: Overwrite sheet: introduces the rules for every later clash of the operation.
        column->addWidget(ViewStyle::label(tr("And all the rest, without asking:"), ViewStyle::font(13), true));
        auto* rules = buttonRow();
        //: Overwrite sheet button: replace this and every later clash.
        rules->addWidget(addButton(tr("Overwrite all"), OverwriteAnswer::always(OverwriteRule::overwriteAll), u'a'));
        //: Overwrite sheet button: replace only older items, here and later.
        auto* older = addButton(tr("Overwrite older"), OverwriteAnswer::always(OverwriteRule::overwriteOlder), u'u');
        //: Tooltip of the "Overwrite older" button.
        older->setToolTip(tr("Only where the source is newer than the file in the way"));
        rules->addWidget(older);
        rules->addWidget(
            //: Overwrite sheet button: replace only items of another size, here and later.
            addButton(tr("If size differs"), OverwriteAnswer::always(OverwriteRule::overwriteIfSizeDiffers), u'd'));
        //: Overwrite sheet button: leave out this and every later clash.
        rules->addWidget(addButton(tr("Skip all"), OverwriteAnswer::always(OverwriteRule::skipAll), u'n'));
        rules->addStretch();
        column->addLayout(rules);
    }

    auto* last = new QHBoxLayout;
    //: Overwrite sheet button: stop the whole operation.
    QPushButton* abort = addButton(tr("Abort"), OverwriteAnswer::abort());
    //: Tooltip of the "Abort" button of the overwrite sheet.
    abort->setToolTip(tr("Stop the whole operation here"));
    last->addWidget(abort);
    last->addStretch();
    column->addLayout(last);
}

QString OverwriteSheet::describe(const Conflict::Side& side, const Conflict::Side& other)
{
    QStringList parts {sizePart(side, other)};
    if (side.modified > 0)
        parts << timePart(side, other);
    return parts.join(u" · ");
}

QString OverwriteSheet::heading(const Conflict& conflict)
{
    return conflict.canOverwrite()
        //: Overwrite sheet heading; %1 is the name of the item in the way.
        ? tr("%1 already exists").arg(conflict.target.name())
        //: Overwrite sheet heading when a file meets a folder; %1 is the name.
        : tr("%1 is in the way").arg(conflict.target.name());
}

QPushButton* OverwriteSheet::button(OverwriteAnswer answer) const
{
    for (const auto& [given, button] : m_buttons)
        if (given == answer)
            return button;
    return nullptr;
}

QPushButton* OverwriteSheet::addButton(const QString& text, OverwriteAnswer answer, QChar key)
{
    //: Overwrite sheet button with the letter that presses it; %1 the button's text, %2 the letter.
    auto* button = new QPushButton(key.isNull() ? text : tr("%1 (%2)").arg(text, key.toUpper()));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, answer] { give(answer); });
    m_buttons.append({answer, button});
    if (!key.isNull())
        m_keys.insert(key, button);
    return button;
}

void OverwriteSheet::give(OverwriteAnswer answer)
{
    if (m_given)
        return;
    m_given = true;
    emit answered(answer);
    if (answer == OverwriteAnswer::abort())
        QDialog::reject();
    else
        accept();
}

void OverwriteSheet::reject()
{
    give(OverwriteAnswer::abort());
}

// Plain letters answer at once, as the buttons' keys.
void OverwriteSheet::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text().toLower();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && text.size() == 1) {
        if (QPushButton* button = m_keys.value(text.front())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

} // namespace quon

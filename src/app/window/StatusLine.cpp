#include "app/window/StatusLine.h"

#include "app/panel/PanelModel.h"
#include "app/settings/Theme.h"
#include "app/widgets/ViewStyle.h"
#include "core/base/ByteSize.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quon {

namespace {

QString number(qint64 value)
{
    return QLocale().toString(value);
}

// " (1.2 MB)" or nothing under 1,024 bytes.
QString shortInParentheses(qint64 bytes)
{
    const auto text = ByteSize::shortText(bytes);
    return text ? QStringLiteral(" (%1)").arg(*text) : QString();
}

void setColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

StatusLine::StatusLine(PanelModel& model, QWidget* parent)
    : QWidget(parent), m_model(&model), m_counts(new QLabel), m_selection(new QLabel), m_place(new QLabel)
{
    setFont(ViewStyle::font(13));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5 + 1, 8, 5);
    row->setSpacing(12);
    row->addWidget(m_counts);
    row->addStretch(1);
    row->addWidget(m_selection);
    row->addWidget(m_place);
    for (QLabel* label : {m_counts, m_selection, m_place})
        label->setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(&model, &PanelModel::changed, this, &StatusLine::refresh);
    refresh();
}

QString StatusLine::countsText(const PanelStats& stats)
{
    //: Status line: counts of the listing; the last argument is a short size like " (1.2 MB)" or empty.
    return tr("%1 files, %2 dirs, %3 bytes%4")
        .arg(number(stats.files), number(stats.directories), number(stats.bytes), shortInParentheses(stats.bytes));
}

QString StatusLine::selectionText(const SelectionStats& selection)
{
    const auto shortSize = ByteSize::shortText(selection.bytes);
    const QString extra = shortSize ? QStringLiteral(", ") + *shortSize : QString();
    if (selection.unsized == 0)
        //: Status line: what is selected; %1 the count, %2 the bytes, %3 ", " and a short size, or empty.
        return tr("Selected: %1  (%2 bytes%3)").arg(number(selection.count), number(selection.bytes), extra);
    //: Status line: what is selected; %1 the count, %2 the bytes, %3 ", " and a short size or empty, %4 folders without a size.
    return tr("Selected: %1  (%2 bytes%3 + %4 dirs not sized)")
        .arg(number(selection.count), number(selection.bytes), extra, number(selection.unsized));
}

QString StatusLine::placeText(const VirtualPath& place, const std::optional<qint64>& freeSpace)
{
    if (place.remote)
        //: Status line of a panel on a host; %1 is the host.
        return tr("SFTP · %1").arg(place.remote->authority());
    if (place.isInsideArchive())
        //: Status line of a panel inside an archive.
        return tr("archive, read-only");
    if (freeSpace)
        //: Status line: free space of the volume; %1 the bytes, %2 a short size like " (1.2 GB)" or empty.
        return tr("Free: %1 bytes%2").arg(number(*freeSpace), shortInParentheses(*freeSpace));
    return {};
}

QString StatusLine::leftText() const
{
    return m_counts->text();
}

QString StatusLine::selectionShown() const
{
    return m_selection->isHidden() ? QString() : m_selection->text();
}

QString StatusLine::placeShown() const
{
    return m_place->isHidden() ? QString() : m_place->text();
}

void StatusLine::refresh()
{
    if (!m_model)
        return;
    const QColor text = Theme::statusText().resolve(this);
    const auto& error = m_model->errorMessage();
    m_counts->setText(error ? *error : countsText(m_model->stats()));
    setColour(m_counts, error ? ViewStyle::red(palette()) : text);
    const auto selection = m_model->selectionStats();
    m_selection->setText(selection ? selectionText(*selection) : QString());
    m_selection->setHidden(!selection);
    setColour(m_selection, text);
    const VirtualPath& place = m_model->location();
    m_place->setText(placeText(place, m_model->freeSpace()));
    m_place->setHidden(m_place->text().isEmpty());
    const bool dimmed = place.remote || place.isInsideArchive();
    setColour(m_place, dimmed ? palette().color(QPalette::PlaceholderText) : text);
}

void StatusLine::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

void StatusLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::statusBackground().resolve(this));
    painter.fillRect(QRect(0, 0, width(), 1), Theme::statusBorder().resolve(this));
}

} // namespace quon

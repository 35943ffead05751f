#include "views/window/StatusLine.h"

#include "core/base/ByteSize.h"
#include "model/language/Translations.h"
#include "model/panel/PanelModel.h"
#include "model/settings/Theme.h"
#include "model/window/StatusLineFit.h"
#include "widgets/ViewStyle.h"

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

} // namespace

StatusLine::StatusLine(PanelModel& model, QWidget* parent)
    : QWidget(parent), m_model(&model), m_counts(new QLabel), m_selection(new QLabel), m_place(new QLabel)
{
    setFont(ViewStyle::font(13));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5 + 1, 8, 5);
    row->setSpacing(12);
    // The texts are fitted to the width the line gets, not the other way round.
    row->setSizeConstraint(QLayout::SetNoConstraint);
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
    using Translations::pluralCount;
    //: Status line: the number of files in the listing.
    const QString files = tr("%1 files", nullptr, stats.files).arg(number(stats.files));
    //: Status line: the number of folders in the listing.
    const QString dirs = tr("%1 dirs", nullptr, stats.directories).arg(number(stats.directories));
    //: Status line: the bytes of the listing's files.
    const QString bytes = tr("%1 bytes", nullptr, pluralCount(stats.bytes)).arg(number(stats.bytes));
    //: Status line: counts of the listing; files, folders, bytes, then a short size like " (1.2 MB)" or empty.
    return tr("%1, %2, %3%4").arg(files, dirs, bytes, shortInParentheses(stats.bytes));
}

QString StatusLine::selectionText(const SelectionStats& selection)
{
    const auto shortSize = ByteSize::shortText(selection.bytes);
    const QString extra = shortSize ? QStringLiteral(", ") + *shortSize : QString();
    const int byteForm = Translations::pluralCount(selection.bytes);
    if (selection.unsized == 0)
        //: Status line: what is selected; %1 the count, %2 the bytes, %3 ", " and a short size, or empty.
        return tr("Selected: %1  (%2 bytes%3)", nullptr, byteForm)
            .arg(number(selection.count), number(selection.bytes), extra);
    //: Status line: folders among the selection whose size is not known.
    const QString unsized = tr("%1 dirs not sized", nullptr, selection.unsized).arg(number(selection.unsized));
    //: Status line: what is selected; %1 the count, %2 the bytes, %3 ", " and a short size or empty, %4 the folders
    //: without a size.
    return tr("Selected: %1  (%2 bytes%3 + %4)", nullptr, byteForm)
        .arg(number(selection.count), number(selection.bytes), extra, unsized);
}

QString StatusLine::placeText(const VirtualPath& place, const std::optional<qint64>& freeSpace, bool copied)
{
    if (place.remote)
        //: Status line of a panel on a host; %1 is the host.
        return tr("SFTP · %1").arg(place.remote->authority());
    // Entries can be copied out and deleted, except in a copy, whose change would not reach the original.
    if (place.isInsideArchive() && copied)
        //: Status line of a panel inside a copy of an archive from a host or from inside another archive.
        return tr("archive copy, read-only");
    if (place.isInsideArchive())
        //: Status line of a panel inside an archive, whose entries can be copied out or deleted but not added.
        return tr("archive: copy out or delete");
    if (freeSpace)
        //: Status line: free space of the volume; %1 the bytes, %2 a short size like " (1.2 GB)" or empty.
        return tr("Free: %1 bytes%2", nullptr, Translations::pluralCount(*freeSpace))
            .arg(number(*freeSpace), shortInParentheses(*freeSpace));
    return {};
}

QString StatusLine::briefFreeText(const std::optional<qint64>& freeSpace)
{
    const auto shortSize = freeSpace ? ByteSize::shortText(*freeSpace) : std::nullopt;
    //: Status line: free space of the volume where the exact bytes do not fit; %1 a short size like "54.0 GB".
    return shortSize ? tr("Free: %1").arg(*shortSize) : QString();
}

QString StatusLine::leftText() const
{
    return m_texts[0];
}

QString StatusLine::selectionShown() const
{
    return m_selection->isHidden() ? QString() : m_selection->text();
}

QString StatusLine::placeShown() const
{
    return m_place->isHidden() ? QString() : m_place->text();
}

bool StatusLine::showsSelection() const
{
    // The cursor alone selects its row; that is no selection worth a line.
    const PanelModel::RowSet& rows = m_model->selectedRows();
    const bool bareCursor = rows.empty() || (rows.size() == 1 && *rows.begin() == m_model->selectedIndex());
    return !m_model->marked().isEmpty() || !bareCursor;
}

void StatusLine::refresh()
{
    if (!m_model)
        return;
    const QColor text = Theme::statusText().resolve(palette());
    const auto& error = m_model->errorMessage();
    const auto selection = showsSelection() ? m_model->selectionStats() : std::nullopt;
    const VirtualPath& place = m_model->location();
    m_texts = {error ? *error : countsText(m_model->stats()), selection ? selectionText(*selection) : QString(),
        placeText(place, m_model->freeSpace(), m_model->archiveOrigins().contains(place.real))};
    m_briefPlace = place.remote || place.isInsideArchive() ? QString() : briefFreeText(m_model->freeSpace());
    ViewStyle::setTextColour(m_counts, error ? ViewStyle::red(palette()) : text);
    ViewStyle::setTextColour(m_selection, text);
    const bool dimmed = place.remote || place.isInsideArchive();
    ViewStyle::setTextColour(m_place, dimmed ? palette().color(QPalette::PlaceholderText) : text);
    fit();
}

void StatusLine::fit()
{
    const QMargins margins = layout()->contentsMargins();
    // The stretch between the counts and the rest takes one more spacing, and
    // each label may round its width up by a pixel.
    const int width = this->width() - margins.left() - margins.right() - layout()->spacing() - 3;
    // The selection matters most, then the listing's counts, then the place.
    QStringList place {m_texts[2]};
    if (!m_briefPlace.isEmpty())
        place << m_briefPlace;
    const QStringList shown
        = StatusLineFit::fitted({{m_texts[1]}, {m_texts[0]}, place}, fontMetrics(), width, layout()->spacing());
    const std::pair<QLabel*, QString> labels[] = {{m_counts, shown[1]}, {m_selection, shown[0]}, {m_place, shown[2]}};
    for (const auto& [label, fitted] : labels) {
        label->setText(fitted);
        label->setHidden(fitted.isEmpty());
    }
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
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
    painter.fillRect(rect(), Theme::statusBackground().resolve(palette()));
    painter.fillRect(QRect(0, 0, width(), 1), Theme::statusBorder().resolve(palette()));
}

} // namespace quon

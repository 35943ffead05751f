/*
 * Builds a dialog around a scrolling column of sections and fills it once a worker has gathered
 * the picture's information. open creates the sheet, starts load and shows it at once, with the
 * file name as its title; setInfo later replaces the title and rebuilds the sections. The
 * information is kept in m_info, from which the copy button makes its text at the time of the
 * click.
 */
#include "views/preview/ImageInfoSheet.h"

#include "core/base/Deliver.h"

#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtConcurrent>

namespace quon {

namespace {

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QFont sized(QFont font, int points, QFont::Weight weight = QFont::Normal)
{
    font.setPointSize(points);
    font.setWeight(weight);
    return font;
}

// Builds one section as a bold title over a two-column grid, keys to the right edge of theirs and
// values to the left. The widget is returned without a parent; the layout it is added to gives it
// one.
QWidget* sectionView(const ImageInfo::Section& section, const QFont& base)
{
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* title = new QLabel(section.title);
    title->setFont(sized(base, 13, QFont::Bold));
    column->addWidget(title);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(3);
    // The value column takes the spare width, so the keys stay as narrow as their text.
    grid->setColumnStretch(1, 1);
    for (int row = 0; row < section.rows.size(); ++row) {
        auto* key = new QLabel(section.rows[row].key);
        key->setFont(sized(base, 14));
        key->setForegroundRole(QPalette::PlaceholderText);
        auto* value = new QLabel(section.rows[row].value);
        value->setFont(sized(base, 14));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Without this the label would guess the format, and a value that looks like markup would
        // be rendered instead of shown as written.
        value->setTextFormat(Qt::PlainText);
        grid->addWidget(key, row, 0, Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(value, row, 1, Qt::AlignLeft | Qt::AlignTop);
    }
    column->addLayout(grid);
    return view;
}

} // namespace

// m_sections starts null because its layout is built on m_sectionsHost, which is declared after it
// and so is initialised later.
ImageInfoSheet::ImageInfoSheet(QWidget* parent)
    : QDialog(parent), m_title(new QLabel), m_sections(nullptr), m_sectionsHost(new QWidget)
{
    setMinimumSize(520, 420);
    resize(600, 620);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_title->setFont(sized(font(), 15, QFont::DemiBold));
    m_title->setContentsMargins(12, 12, 12, 12);
    column->addWidget(m_title);
    column->addWidget(divider());
    auto* scroll = new QScrollArea;
    // Lets the host widget follow the width of the scroll area and grow as sections are added.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_sections = new QVBoxLayout(m_sectionsHost);
    m_sections->setContentsMargins(16, 16, 16, 16);
    m_sections->setSpacing(16);
    scroll->setWidget(m_sectionsHost);
    column->addWidget(scroll, 1);
    column->addWidget(divider());
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 12, 12, 12);
    //: Image information: copies every section as text
    auto* copy = new QPushButton(tr("Copy All"));
    //: Image information: closes the sheet
    auto* close = new QPushButton(tr("Close"));
    close->setDefault(true);
    // Dialog buttons are auto-default, so Enter would press Copy All while it has the focus. With
    // this off, Enter goes to Close.
    copy->setAutoDefault(false);
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    column->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, [this] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(m_info.plainText());
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Returns at once without waiting for the sheet to close. The sheet deletes itself on closing, so
// a caller must not delete it or keep a plain pointer beyond that.
ImageInfoSheet* ImageInfoSheet::open(const QString& path, const QString& shownAs, QWidget* parent)
{
    auto* sheet = new ImageInfoSheet(parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->load(path, shownAs);
    sheet->show();
    return sheet;
}

void ImageInfoSheet::load(const QString& path, const QString& shownAs)
{
    m_loading = true;
    m_title->setText(QFileInfo(shownAs).fileName());
    // The worker gets its own copies of the two strings and does not touch the sheet.
    deliver(QtConcurrent::run([path, shownAs] { return ImageInfo::load(path, shownAs); }), this,
        [this](QFuture<ImageInfo> done) {
            m_loading = false;
            setInfo(done.result());
        });
}

void ImageInfoSheet::setInfo(const ImageInfo& info)
{
    m_info = info;
    setWindowTitle(info.name);
    // The 24 is the label's left and right margins of 12 each: a sheet 600 wide leaves 576 for the
    // name. The floor of 100 keeps some of the name in a very narrow sheet.
    m_title->setText(m_title->fontMetrics().elidedText(info.name, Qt::ElideMiddle, std::max(width() - 24, 100)));
    // Deleting a layout item does not delete its widget, so both go, the widget first while the
    // item can still name it. The stretch at the end has no widget, and deleting null does
    // nothing.
    while (QLayoutItem* item = m_sections->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ImageInfo::Section& section : info.sections)
        m_sections->addWidget(sectionView(section, font()));
    // Takes up the spare height so that few sections stay at the top; the loop above removes it on
    // the next call.
    m_sections->addStretch();
}

} // namespace quon

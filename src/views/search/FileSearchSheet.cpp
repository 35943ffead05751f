#include "views/search/FileSearchSheet.h"

#include "core/base/Blanks.h"
#include "core/fs/VirtualPath.h"
#include "core/search/FileSearchError.h"
#include "core/search/FileSearchMatcher.h"
#include "widgets/SegmentSwitch.h"
#include "widgets/SheetLayout.h"
#include "widgets/ViewStyle.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

namespace {

using NameMode = FileSearchQuery::NameMode;
using ContentMode = FileSearchQuery::ContentMode;

QLabel* rowLabel(const QString& text)
{
    QLabel* label = ViewStyle::label(text, ViewStyle::font(14));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QCheckBox* toggle(const QString& text, bool checked)
{
    auto* box = new QCheckBox(text);
    box->setFont(ViewStyle::font(14));
    box->setChecked(checked);
    return box;
}

} // namespace

FileSearchSheet::FileSearchSheet(const FileSearchRequest& request, OnSearch onSearch, QWidget* window)
    : QDialog(window), m_onSearch(std::move(onSearch)), m_query(request.query), m_root(new QLineEdit(request.root)),
      m_name(new QLineEdit(request.query.name)), m_content(new QLineEdit(request.query.content)),
      m_nameModes(new SegmentSwitch({
          //: Find Files name mode: the text is a part of the name.
          {QVariant::fromValue(int(NameMode::contains)), tr("Contains"), {}, {}},
          //: Find Files name mode: shell wildcards such as *.jpg.
          {QVariant::fromValue(int(NameMode::wildcard)), tr("Wildcards"), {}, {}},
          //: Find Files name mode.
          {QVariant::fromValue(int(NameMode::regex)), tr("Regular Expression"), {}, {}},
      })),
      m_contentModes(new SegmentSwitch({
          //: Find Files: search the content as text
          {QVariant::fromValue(int(ContentMode::text)), tr("Text"), {}, {}},
          //: Find Files content mode: the content is bytes written in hex.
          {QVariant::fromValue(int(ContentMode::hex)), tr("Hex Bytes"), {}, {}},
      })),
      //: Find Files toggle for the name.
      m_nameCase(toggle(tr("Case sensitive"), request.query.nameCaseSensitive)),
      //: Find Files toggle for the content.
      m_contentCase(toggle(tr("Case sensitive"), request.query.contentCaseSensitive)),
      //: Find Files option.
      m_archives(toggle(tr("Search inside archives (zip, tar, 7z, rar…)"), request.query.searchArchives)),
      //: Find Files option.
      m_hidden(toggle(tr("Include hidden files"), request.query.includeHidden)),
      m_message(ViewStyle::label(QString(), ViewStyle::font(13), false, true)),
      //: The Find Files sheet's confirming button.
      m_search(new QPushButton(tr("Search")))
{
    //: Title of the Find Files sheet.
    QVBoxLayout* column = SheetLayout::column(*this, tr("Find Files"), 600, 12);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    //: Find Files row label: the folder to search.
    grid->addWidget(rowLabel(tr("Search in:")), 0, 0);
    auto* where = new QHBoxLayout;
    where->setSpacing(6);
    m_root->setFont(ViewStyle::monospace(14));
    //: Placeholder of the Find Files folder field.
    m_root->setPlaceholderText(tr("Folder"));
    where->addWidget(m_root, 1);
    //: Find Files button that shows a folder chooser.
    auto* choose = new QPushButton(tr("Choose…"));
    choose->setAutoDefault(false);
    where->addWidget(choose);
    grid->addLayout(where, 0, 1);

    //: Find Files row label: the name pattern.
    grid->addWidget(rowLabel(tr("Name:")), 1, 0, Qt::AlignTop | Qt::AlignRight);
    auto* name = new QVBoxLayout;
    name->setSpacing(6);
    m_name->setFont(ViewStyle::font(14));
    name->addWidget(m_name);
    name->addWidget(optionsRow(m_nameModes, m_nameCase));
    grid->addLayout(name, 1, 1);

    //: Find Files row label: the content pattern.
    grid->addWidget(rowLabel(tr("Containing:")), 2, 0, Qt::AlignTop | Qt::AlignRight);
    auto* content = new QVBoxLayout;
    content->setSpacing(6);
    content->addWidget(m_content);
    content->addWidget(optionsRow(m_contentModes, m_contentCase));
    grid->addLayout(content, 2, 1);

    auto* options = new QVBoxLayout;
    options->setSpacing(6);
    options->addWidget(m_archives);
    options->addWidget(m_hidden);
    grid->addLayout(options, 3, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    m_message->setMinimumHeight(m_message->fontMetrics().lineSpacing() * 2);
    column->addWidget(m_message);

    SheetLayout::addButtons(*this, *column, m_search);

    connect(m_search, &QPushButton::clicked, this, &FileSearchSheet::submit);
    connect(choose, &QPushButton::clicked, this, &FileSearchSheet::choose);
    for (QLineEdit* field : {m_root, m_name, m_content})
        connect(field, &QLineEdit::textChanged, this, &FileSearchSheet::update);
    connect(m_nameModes, &SegmentSwitch::chosen, this, [this](const QVariant& value) {
        m_query.nameMode = NameMode(value.toInt());
        update();
    });
    connect(m_contentModes, &SegmentSwitch::chosen, this, [this](const QVariant& value) {
        m_query.contentMode = ContentMode(value.toInt());
        update();
    });
    for (QCheckBox* box : {m_nameCase, m_contentCase, m_archives, m_hidden})
        connect(box, &QCheckBox::toggled, this, &FileSearchSheet::update);
    update();
    m_name->setFocus();
}

QWidget* FileSearchSheet::optionsRow(QWidget* picker, QCheckBox* toggle) const
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(picker);
    layout->addWidget(toggle);
    layout->addStretch(1);
    return row;
}

QString FileSearchSheet::root() const
{
    return trimmingBlanks(m_root->text()).toString();
}

std::optional<QString> FileSearchSheet::problem() const
{
    if (root().isEmpty())
        //: Find Files problem: the folder field is empty.
        return tr("Say where to search.");
    try {
        FileSearchMatcher matcher(m_query);
    } catch (const FileSearchError& error) {
        return error.description();
    }
    return std::nullopt;
}

QString FileSearchSheet::namePrompt() const
{
    switch (m_query.nameMode) {
    case NameMode::contains:
        //: Placeholder of the Find Files name field in the Contains mode.
        return tr("Part of the name (empty: every file)");
    case NameMode::wildcard:
        //: Placeholder of the Find Files name field in the Wildcards mode.
        return tr("*.jpg;*.png  (empty: every file)");
    case NameMode::regex:
        break;
    }
    return QStringLiteral("^IMG_\\d+\\.(jpe?g|heic)$");
}

QString FileSearchSheet::contentPrompt() const
{
    if (m_query.contentMode == ContentMode::hex)
        return QStringLiteral("89 50 4E 47");
    //: Placeholder of the Find Files content field in the Text mode.
    return tr("Text inside the files (optional)");
}

QString FileSearchSheet::message() const
{
    return m_message->text();
}

void FileSearchSheet::update()
{
    m_query.name = m_name->text();
    m_query.content = m_content->text();
    m_query.nameCaseSensitive = m_nameCase->isChecked();
    m_query.contentCaseSensitive = m_contentCase->isChecked();
    m_query.searchArchives = m_archives->isChecked();
    m_query.includeHidden = m_hidden->isChecked();

    m_nameModes->setSelection(int(m_query.nameMode));
    m_contentModes->setSelection(int(m_query.contentMode));
    m_name->setPlaceholderText(namePrompt());
    m_content->setPlaceholderText(contentPrompt());
    const bool hex = m_query.contentMode == ContentMode::hex;
    m_content->setFont(hex ? ViewStyle::monospace(14) : ViewStyle::font(14));
    m_contentCase->setEnabled(!hex);

    const std::optional<QString> problem = this->problem();
    QPalette colours = palette();
    if (problem)
        colours.setColor(QPalette::WindowText, ViewStyle::red(palette()));
    else
        colours.setColor(QPalette::WindowText, colours.color(QPalette::Disabled, QPalette::WindowText));
    m_message->setPalette(colours);
    m_message->setText(problem.value_or(
        //: Find Files hint below the form.
        tr("The results replace the active panel's list, each with its path; the other panel stays a folder to copy "
           "or move them to. Ctrl+R searches again, Backspace or .. goes back.")));
    m_search->setEnabled(!problem);
}

void FileSearchSheet::submit()
{
    if (problem())
        return;
    if (m_onSearch)
        m_onSearch(m_query, root());
    accept();
}

void FileSearchSheet::choose()
{
    QString start;
    const std::optional<VirtualPath> place = VirtualPath::parse(m_root->text(), std::nullopt);
    if (place && place->isLocal())
        start = place->real;
    //: Title of the folder chooser of Find Files.
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Search in"), start);
    if (!chosen.isEmpty())
        m_root->setText(chosen);
}

} // namespace quon

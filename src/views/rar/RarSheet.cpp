#include "views/rar/RarSheet.h"

#include "core/fs/PathText.h"
#include "views/ops/PathField.h"
#include "widgets/ElidedLabel.h"
#include "widgets/EntryList.h"
#include "widgets/ViewStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int sheetWidth = 560;

// The path with the home folder written as "~".
QString abbreviated(const QString& path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    return path.startsWith(home + u'/') ? u'~' + path.mid(home.size()) : path;
}

QLabel* fieldLabel(const QString& text)
{
    QLabel* label = ViewStyle::label(text, ViewStyle::font(14));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

RarSheet::RarSheet(RarRequest request, Confirm onConfirm, QWidget* parent)
    : QDialog(parent), m_request(std::move(request)), m_onConfirm(std::move(onConfirm)), m_nameText(m_request.name),
      m_name(new PathField(true)), m_folder(new QLineEdit),
      //: Button of the RAR sheet that picks the archive's folder in a dialog.
      m_browse(new QPushButton(tr("Browse…"))), m_level(new QComboBox),
      //: Check box of the RAR sheet
      m_solid(new QCheckBox(tr("Solid archive"))),
      //: Check box of the RAR sheet
      m_recovery(new QCheckBox(tr("Add recovery record"))),
      m_problem(ViewStyle::label(QStringLiteral(" "), ViewStyle::font(13), false, true)),
      //: Button of the RAR sheet that makes the archive.
      m_compress(new QPushButton(tr("Compress")))
{
    setWindowModality(Qt::WindowModal);
    //: Title of the sheet that makes a RAR archive.
    setWindowTitle(tr("Add to RAR Archive"));
    setFont(ViewStyle::font(14));
    setFixedWidth(sheetWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    auto* headline = new ElidedLabel(Qt::ElideMiddle);
    headline->setFont(ViewStyle::font(15, QFont::DemiBold));
    headline->setText(m_request.headline());
    column->addWidget(headline);
    if (m_request.entries.size() >= 2)
        column->addWidget(entryList(m_request.entries, 120));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    //: Label of the archive name field
    grid->addWidget(fieldLabel(tr("Name:")), 0, 0);
    m_name->setFixedHeight(22);
    grid->addWidget(m_name, 0, 1, 1, 2);
    //: Label of the RAR archive's folder field
    grid->addWidget(fieldLabel(tr("In:")), 1, 0);
    m_folder->setFont(ViewStyle::monospace(14));
    m_folder->setText(m_request.directory);
    grid->addWidget(m_folder, 1, 1);
    m_browse->setAutoDefault(false);
    grid->addWidget(m_browse, 1, 2);
    //: Label of the RAR compression level menu
    grid->addWidget(fieldLabel(tr("Compression:")), 2, 0);
    const QStringList& names = RarArchiver::Options::levelNames();
    for (int level = 0; level < names.size(); ++level)
        m_level->addItem(QStringLiteral("%1 – %2").arg(level).arg(names.at(level)));
    m_level->setFixedWidth(160);
    m_level->setCurrentIndex(int(std::clamp<qint64>(m_request.options.level, 0, 5)));
    grid->addWidget(m_level, 2, 1, 1, 2, Qt::AlignLeft);
    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(6);
    m_solid->setChecked(m_request.options.solid);
    //: Help text of the solid archive check box
    m_solid->setToolTip(tr("One compressed stream for all the files: smaller, slower to update or to extract one "
                           "file from (-s)"));
    m_recovery->setChecked(m_request.options.recoveryRecord);
    //: Help text of the recovery record check box
    m_recovery->setToolTip(tr("Redundancy rar can repair a damaged archive from (-rr)"));
    boxes->addWidget(m_solid);
    boxes->addWidget(m_recovery);
    grid->addLayout(boxes, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    ViewStyle::setTextColour(m_problem, ViewStyle::red(palette()));
    m_problem->setMaximumHeight(2 * m_problem->fontMetrics().lineSpacing());
    column->addWidget(m_problem);

    auto* buttons = new QHBoxLayout;
    auto* tool = new ElidedLabel(Qt::ElideMiddle);
    tool->setFont(ViewStyle::font(13));
    ViewStyle::makeSecondary(tool);
    tool->setText(abbreviated(m_request.binary));
    buttons->addWidget(tool, 1);
    //: Button of the RAR sheet that closes it without making an archive.
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    m_compress->setDefault(true);
    buttons->addWidget(m_compress);
    column->addLayout(buttons);

    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_nameText = text;
        update();
    });
    connect(m_name, &PathField::submitted, this, &RarSheet::confirm);
    connect(m_folder, &QLineEdit::textChanged, this, &RarSheet::update);
    connect(m_folder, &QLineEdit::returnPressed, this, &RarSheet::confirm);
    connect(m_browse, &QPushButton::clicked, this, &RarSheet::browse);
    connect(m_compress, &QPushButton::clicked, this, &RarSheet::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_name->setBoundText(m_nameText);
    update();
}

std::variant<QString, RarDestination::Problem> RarSheet::checked() const
{
    return RarDestination::archivePath(m_folder->text(), m_nameText);
}

QString RarSheet::problemText() const
{
    return m_problem->text().trimmed();
}

void RarSheet::update()
{
    const auto outcome = checked();
    const auto* problem = std::get_if<RarDestination::Problem>(&outcome);
    m_problem->setText(problem && !problem->message.isEmpty() ? problem->message : QStringLiteral(" "));
    m_compress->setEnabled(!problem);
}

void RarSheet::confirm()
{
    // Checked again: a name may have been taken since the last keystroke.
    const auto outcome = checked();
    if (const auto* archive = std::get_if<QString>(&outcome)) {
        const RarArchiver::Options options
            = RarArchiver::Options::clamped(m_level->currentIndex(), m_solid->isChecked(), m_recovery->isChecked());
        if (m_onConfirm)
            m_onConfirm(*archive, options);
        accept();
        return;
    }
    update();
}

void RarSheet::browse()
{
    const QString typed = PathText::expandingTilde(m_folder->text().trimmed());
    const QPointer<RarSheet> self(this);
    //: Title of the dialog that picks a RAR archive's folder.
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose"), typed);
    if (self && !chosen.isEmpty())
        m_folder->setText(chosen);
}

} // namespace quon

/*
 * Joins a path field, a mark for whether the path is usable and a file chooser. Typing and
 * choosing both emit pathEdited, while setPath only shows a path. The mark is worked out from the
 * text and m_foundAlone at each showStatus call, so whatever changes either of them must call it
 * afterwards.
 */
#include "views/settingswindow/ToolPathField.h"

#include "model/settingswindow/ToolPathStatus.h"
#include "views/settingswindow/AppRow.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quon {

ToolPathField::ToolPathField(const QString& placeholder, QWidget* parent)
    : QWidget(parent), m_field(new QLineEdit), m_status(new QLabel),
      //: Button that opens a file chooser for a tool's path
      m_choose(new QPushButton(tr("Choose…")))
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(11);
    m_field->setFont(mono);
    m_field->setPlaceholderText(placeholder);
    m_status->setAlignment(Qt::AlignCenter);
    // Reserves the same room for either mark, so the field's width holds still when they swap: a
    // line height of 16 gives at least 20.
    m_status->setMinimumWidth(m_status->fontMetrics().height() + 4);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field, 1);
    row->addWidget(m_status);
    row->addWidget(m_choose);
    // textEdited fires for the user's edits but not for setText, which keeps setPath silent.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        showStatus();
        emit pathEdited(text);
    });
    connect(m_choose, &QPushButton::clicked, this, &ToolPathField::choose);
    showStatus();
}

void ToolPathField::setPath(const QString& path)
{
    // setText moves the cursor to the end, so a path that comes back unchanged while the user
    // types in its middle must not be set again.
    if (m_field->text() != path)
        m_field->setText(path);
    // Runs for an unchanged path too, as what lies at that path may have changed since.
    showStatus();
}

void ToolPathField::setPlaceholder(const QString& placeholder)
{
    m_field->setPlaceholderText(placeholder);
}

void ToolPathField::setFoundAlone(std::optional<bool> found)
{
    m_foundAlone = found;
    showStatus();
}

bool ToolPathField::usable() const
{
    return ToolPathStatus::usable(m_field->text(), m_foundAlone);
}

void ToolPathField::showStatus()
{
    const bool found = usable();
    m_status->setText(found ? QStringLiteral("✔") : QStringLiteral("⚠"));
    QPalette colours = m_status->palette();
    colours.setColor(QPalette::WindowText, found ? QColor(0x2e, 0xa0, 0x43) : AppRow::missingColour());
    m_status->setPalette(colours);
    m_status->setToolTip(found
            //: Tooltip of a tool path's status when a program is there
            ? tr("Found")
            : /*: Tooltip of a tool path's status when no program is there */ tr("Nothing executable at this path"));
}

// open() returns at once; the result comes through fileSelected, and the dialog deletes itself
// when closed.
void ToolPathField::choose()
{
    auto* dialog = new QFileDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Includes hidden entries, so a tool inside a dot folder can be picked.
    dialog->setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    dialog->setDirectory(ToolPathStatus::chooserFolder(m_field->text()));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
        if (file.isEmpty())
            return;
        setPath(file);
        // Emitted by hand because setPath does not report the change.
        emit pathEdited(file);
    });
    dialog->open();
}

} // namespace quon

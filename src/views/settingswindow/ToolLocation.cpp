/*
 * Puts a labelled path field above an icon and a status line, and fills all of them in show().
 * Edits go out through pathEdited; nothing here stores the path or looks the tool up, so the owner
 * must call show() again for the status line to follow an edit.
 */
#include "views/settingswindow/ToolLocation.h"

#include "views/settingswindow/ToolPathField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace quon {

namespace {

constexpr int labelWidth = 95;

} // namespace

ToolLocation::ToolLocation(const QString& label, const QString& notFound, QWidget* parent)
    : QWidget(parent),
      //: Placeholder of a tool's path while the program looks the tool up itself
      m_field(new ToolPathField(tr("Found automatically"))), m_icon(new QLabel), m_status(new QLabel),
      m_notFound(notFound)
{
    auto* name = new QLabel(label);
    name->setFixedWidth(labelWidth);
    QFont small = m_status->font();
    small.setPointSizeF(small.pointSizeF() * 12.0 / 13.0);
    m_status->setFont(small);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(name, 0, 0);
    // The field and the status below it span the same two columns, so their left and right edges
    // agree.
    grid->addWidget(m_field, 0, 1, 1, 2);
    grid->addWidget(m_icon, 1, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_status, 1, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    connect(m_field, &ToolPathField::pathEdited, this, &ToolLocation::pathEdited);
}

// Setting the path emits no pathEdited, so an owner may call this while answering that signal
// without starting a loop.
void ToolLocation::show(const QString& path, const std::optional<QString>& found)
{
    m_field->setPath(path);
    // The field gets only whether a tool was found, which counts for its own mark when the path is
    // empty.
    m_field->setFoundAlone(found.has_value());
    //: Status under a converter's path; %1 is the path of the tool that runs
    m_status->setText(found ? tr("Using %1").arg(*found) : m_notFound);
    m_icon->setText(found ? QStringLiteral("✔") : QStringLiteral("⚠"));
    QPalette colours = m_icon->palette();
    colours.setColor(QPalette::WindowText, found ? QColor(0x2e, 0xa0, 0x43) : QColor(0xe0, 0x82, 0x1b));
    m_icon->setPalette(colours);
}

} // namespace quon

/*
 * Fills three centred labels from a local file's MIME type and size, and hides the whole pane when
 * there is no file.
 */
#include "app/preview/FileInfoPane.h"

#include "core/base/ByteSize.h"

#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMimeDatabase>
#include <QVBoxLayout>

namespace quon {

FileInfoPane::FileInfoPane(QWidget* parent)
    : QWidget(parent), m_icon(new QLabel), m_name(new QLabel), m_details(new QLabel)
{
    auto* column = new QVBoxLayout(this);
    // This stretch and its twin below the labels share the spare height, which keeps the labels in
    // the middle.
    column->addStretch();
    for (QLabel* label : {m_icon, m_name, m_details}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    column->addStretch();
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_details->setForegroundRole(QPalette::PlaceholderText);
}

void FileInfoPane::show(const std::optional<QString>& path, const QString& name)
{
    // Without a path the labels keep their old contents, hidden until the next file replaces them.
    setVisible(path.has_value());
    if (!path)
        return;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(*path);
    // The type's generic icon steps in when the theme has none for the exact type.
    const QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    m_icon->setPixmap(icon.pixmap(64, 64));
    m_name->setText(name);
    const std::optional<QString> size = ByteSize::shortText(QFileInfo(*path).size());
    // A size that gives no text leaves the type alone, without the dash.
    m_details->setText(size ? type.comment() + u" — "_qs + *size : type.comment());
}

} // namespace quon

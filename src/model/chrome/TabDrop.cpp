/*
 * Decides what a drag over a tab button does. File paths take precedence, and text is tried as a
 * tab id only when there are none. entered() already changes the tab list while the drag is in
 * progress, so dropped() has only files left to handle.
 */
#include "model/chrome/TabDrop.h"

#include "model/chrome/TabList.h"
#include "model/filelist/DropTarget.h"

#include <QMimeData>

namespace quon {

QMimeData* TabDrop::dragData(const QUuid& id)
{
    auto* data = new QMimeData;
    // Without braces the id has 36 characters, 32 hex digits and 4 hyphens, which is the length
    // draggedTab() insists on.
    data->setText(id.toString(QUuid::WithoutBraces).toUpper());
    return data;
}

std::optional<QUuid> TabDrop::draggedTab(const QMimeData& data)
{
    if (!data.hasText())
        return std::nullopt;
    const QString text = data.text().trimmed();
    // Only the plain 36-character form: braces or other text are no tab.
    if (text.size() != 36)
        return std::nullopt;
    // The length alone proves nothing: fromString gives a null id for 36 characters that do not
    // form a UUID.
    const QUuid id = QUuid::fromString(text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

bool TabDrop::carriesFiles(const QMimeData& data)
{
    return !DropTarget::droppedPaths(&data).isEmpty();
}

bool TabDrop::accepts(const QMimeData& data)
{
    return data.hasText() || data.hasUrls();
}

Qt::DropAction TabDrop::proposed(const QMimeData& data)
{
    return carriesFiles(data) ? Qt::CopyAction : Qt::MoveAction;
}

Qt::DropAction TabDrop::entered(const QMimeData& data)
{
    if (carriesFiles(data))
        m_tabs.select(m_target);
    else if (const std::optional<QUuid> dragged = draggedTab(data))
        m_tabs.move(*dragged, m_target); // nothing for this very tab or an unknown one
    return proposed(data);
}

bool TabDrop::dropped(const QMimeData& data, Qt::KeyboardModifiers modifiers)
{
    const QStringList paths = DropTarget::droppedPaths(&data);
    if (!paths.isEmpty())
        m_tabs.dropFiles(
            paths, m_target, modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier));
    return true;
}

} // namespace quon

/*
 * Paints the icon of the previewed file and starts a copy drag of it. A left press records its
 * position, and a later move with the button still down starts the drag once it has gone far
 * enough. Without a path nothing is painted and no drag begins.
 */
#include "views/window/PreviewDragHandle.h"

#include "core/base/FileName.h"
#include "model/filelist/EntryIcons.h"
#include "model/settings/Theme.h"

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <unistd.h>

namespace quon {

namespace {

constexpr int iconSide = 16;
constexpr int clearance = 2;

// Works from the name alone, so painting does not read the file's status.
FileEntry entryFor(const QString& path)
{
    return FileEntry::withoutStatus(QFileInfo(path).fileName(), FileEntry::Kind::file);
}

} // namespace

PreviewDragHandle::PreviewDragHandle(QWidget* parent) : QWidget(parent)
{
    // 16 + 2 * 2 makes 20 wide by 16 high, with the icon drawn from x = 2.
    setFixedSize(iconSide + 2 * clearance, iconSide);
    //: Preview tool bar: the icon that drags the previewed file elsewhere
    setToolTip(tr("Drag the file shown"));
    setCursor(Qt::OpenHandCursor);
}

void PreviewDragHandle::setPath(const std::optional<QString>& path)
{
    if (path == m_path)
        return;
    m_path = path;
    update();
}

QMimeData* PreviewDragHandle::dragData(const QString& path)
{
    // For a missing file the object is returned empty, never null.
    auto* data = new QMimeData;
    // By the name's own bytes: a name that is not UTF-8 is still found.
    if (::access(FileName::encode(path).constData(), F_OK) == 0)
        data->setUrls({QUrl::fromEncoded(FileName::fileUri(path))});
    return data;
}

QIcon PreviewDragHandle::icon() const
{
    return m_path ? EntryIcons::icon(entryFor(*m_path)) : QIcon();
}

void PreviewDragHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box(clearance, 0, iconSide, iconSide);
    if (const QIcon shown = icon(); !shown.isNull())
        shown.paint(&painter, box);
    else if (m_path)
        EntryIcons::paintStandIn(painter, box, entryFor(*m_path), Theme::toolbarText().resolve(palette()));
}

void PreviewDragHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->position().toPoint();
}

void PreviewDragHandle::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: from (4, 4) to (10, 8) is 6 + 4 = 10.
    if (!m_pressedAt || !m_path || !(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before exec(), which blocks during the drag, so one press starts one drag at most.
    m_pressedAt.reset();
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data.
    drag->setMimeData(dragData(*m_path));
    if (const QIcon shown = icon(); !shown.isNull())
        drag->setPixmap(shown.pixmap(iconSide * 2));
    drag->exec(Qt::CopyAction);
}

} // namespace quon

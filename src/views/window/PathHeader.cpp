/*
 * Shows a panel's path or a search title, copies the path on a double click and builds the context
 * menu. The path is stored apart from the text on display, so a search title can cover it without
 * losing it. Whether the search icon is hidden doubles as the flag for which of the two is shown.
 * colour() tints the labels and the icon, while paintEvent() fills the background, so a change of
 * active side needs both.
 */
#include "views/window/PathHeader.h"

#include "model/base/Symbol.h"
#include "model/settings/Theme.h"
#include "views/commands/ContextMenus.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ViewStyle.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>

namespace quon {

namespace {

// White on a red capsule.
class RootBadge final : public QLabel {
public:
    RootBadge() : QLabel(QStringLiteral("ROOT"))
    {
        setFont(ViewStyle::font(10, QFont::Black));
        // Widens the size hint, leaving room for the capsule's round ends beside the text.
        setContentsMargins(6, 1, 6, 1);
        //: Hover text of the badge of a panel that works as the superuser.
        setToolTip(PathHeader::tr("This panel works as root, through sudo"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xD7, 0x00, 0x15));
        // A radius of half the height makes the ends full half circles: 8 for a badge 16 high.
        painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
        painter.setPen(Qt::white);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

PathHeader::PathHeader(QWidget* parent)
    : QWidget(parent), m_root(new RootBadge), m_searchIcon(new QLabel), m_title(new ElidedLabel(Qt::ElideLeft)),
      //: Shown for a moment after the panel's path went to the clipboard.
      m_copied(new QLabel(tr("Copied")))
{
    setFont(ViewStyle::font(13));
    m_title->setFont(font());
    m_copied->setFont(ViewStyle::font(11));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->setSpacing(6);
    row->addWidget(m_root);
    row->addWidget(m_searchIcon);
    row->addWidget(m_title, 1);
    row->addWidget(m_copied);
    m_root->hide();
    m_searchIcon->hide();
    m_copied->hide();
    //: Hover text of a panel's path bar.
    setToolTip(tr("Double-click to copy the path"));
    m_copiedTimer.setSingleShot(true);
    m_copiedTimer.setInterval(copiedMs);
    connect(&m_copiedTimer, &QTimer::timeout, m_copied, &QWidget::hide);
    // Runs last because it needs the labels and takes the icon's size from the font set above.
    colour();
}

void PathHeader::setPath(const QString& path)
{
    m_path = path;
    // isHidden() reflects an explicit hide(), whereas isVisible() would also be false while the
    // window is not yet shown. During a search the new path is only stored, and setSearchTitle()
    // brings it up when the title is cleared.
    if (m_searchIcon->isHidden())
        m_title->setText(path);
}

void PathHeader::setSearchTitle(const std::optional<QString>& title)
{
    m_searchIcon->setVisible(title.has_value());
    m_title->setText(title.value_or(m_path));
}

QString PathHeader::path() const
{
    return m_path;
}

QString PathHeader::title() const
{
    return m_title->text();
}

void PathHeader::setRoot(bool root)
{
    m_root->setVisible(root);
}

void PathHeader::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    // Recolours the child labels; the bar's own background follows from update().
    colour();
    update();
}

void PathHeader::setRemote(bool remote)
{
    // Needs no repaint, as the value is read when the menu is built.
    m_remote = remote;
}

void PathHeader::setQuickAccess(std::function<QList<ContextMenuEntry>()> entries)
{
    m_quickAccess = std::move(entries);
}

QList<ContextMenuEntry> PathHeader::menuEntries()
{
    // The entry's action may be run after this header is destroyed; the weak pointer then turns it
    // into a no-op.
    const QPointer<PathHeader> self(this);
    QList<ContextMenuEntry> entries {
        //: Path bar menu: shows the panel's folder in the desktop's file manager.
        ContextMenuEntry::item(tr("Show in File Manager"), !m_remote,
            [self] {
                if (self)
                    emit self->openInFileManager();
            }),
    };
    // Calling an empty std::function would throw; without one the menu also gets no separator.
    if (m_quickAccess)
        entries << ContextMenuEntry::separator() << m_quickAccess();
    return entries;
}

void PathHeader::fillMenu(QMenu& menu)
{
    ContextMenus::fill(menu, menuEntries(), AppMode::files);
}

void PathHeader::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    fillMenu(menu);
    // Blocks until the menu closes, which is why the menu can live on the stack.
    menu.exec(event->globalPos());
}

bool PathHeader::showsCopied() const
{
    return !m_copied->isHidden();
}

void PathHeader::mouseDoubleClickEvent(QMouseEvent*)
{
    QGuiApplication::clipboard()->setText(path());
    m_copied->show();
    // Starting a running timer begins it anew: a second double click after 800 ms keeps the note
    // up until 2000 ms after the first.
    m_copiedTimer.start();
}

void PathHeader::colour()
{
    const QColor text = (m_active ? Theme::pathActiveText() : Theme::pathInactiveText()).resolve(palette());
    for (QWidget* label : {static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_copied)}) {
        QPalette palette = label->palette();
        // Only the text role is replaced; the rest of each label's palette stays as it was.
        palette.setColor(QPalette::WindowText, text);
        label->setPalette(palette);
    }
    const int side = fontMetrics().height();
    m_searchIcon->setPixmap(Symbols::icon(Symbol::magnifyingglass, text).pixmap(side, side));
}

void PathHeader::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The labels carry a text colour of their own, so a new palette on the bar would not reach it
    // without this call. Setting their palettes does not change the bar's, so there is no loop.
    if (event->type() == QEvent::PaletteChange)
        colour();
}

void PathHeader::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), (m_active ? Theme::pathActive() : Theme::pathInactive()).resolve(palette()));
}

} // namespace quon

#include "views/preview/FileInfoPane.h"

#include "core/base/ByteSize.h"
#include "core/base/Deliver.h"
#include "core/base/FileName.h"
#include "core/fs/FileStart.h"
#include "model/filelist/EntryIcons.h"
#include "model/filelist/FileCellText.h"
#include "views/preview/ZoomableScrollView.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMimeDatabase>
#include <QPainter>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <fcntl.h>
#include <sys/stat.h>

namespace quon {

namespace {

constexpr int iconPoints = 64;
constexpr qsizetype typeSniff = 16 * 1024; // what the MIME database itself reads of a file

// The file's type by its content and name. A file that is not regular is typed by
// its inode and never opened: a FIFO named like a document would block the read.
QMimeType typeOf(const QString& path)
{
    const QMimeDatabase types;
    if (const std::optional<QByteArray> start = readFileStart(path, typeSniff))
        return types.mimeTypeForFileNameAndData(path, *start);
    struct stat status { };
    if (::stat(FileName::encode(path).constData(), &status) == 0) {
        for (const auto& [mode, name] :
            {std::pair<mode_t, const char*> {S_IFDIR, "inode/directory"}, {S_IFCHR, "inode/chardevice"},
                {S_IFBLK, "inode/blockdevice"}, {S_IFIFO, "inode/fifo"}, {S_IFSOCK, "inode/socket"}})
            if ((status.st_mode & S_IFMT) == mode)
                return types.mimeTypeForName(QString::fromLatin1(name));
    }
    return types.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
}

QString when(qint64 seconds, qint64 nanoseconds)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000 + nanoseconds / 1000000)
        .toString(FileCellText::modifiedFormat());
}

} // namespace

FileInfoPane::FileInfoPane(QWidget* parent)
    : QScrollArea(parent), m_zoom(new ZoomableScrollView(this)), m_card(new QWidget), m_icon(new QLabel),
      m_name(new QLabel), m_grid(new QGridLayout)
{
    setFrameShape(NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(m_card);
    column->addStretch();
    for (QLabel* label : {m_icon, m_name}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    m_name->setTextFormat(Qt::PlainText);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(3);
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(m_grid);
    centred->addStretch();
    column->addLayout(centred);
    column->addStretch();
    m_card->setAutoFillBackground(false);
    setWidget(m_card);
    viewport()->setAutoFillBackground(false);
}

QList<FileInfoPane::Row> FileInfoPane::rows(const QString& path)
{
    QList<Row> rows;
    const QFileInfo file(path);
    const QMimeType type = typeOf(path);
    //: File information pane: row label, the file's type
    rows.append({tr("Kind"), type.comment().isEmpty() ? type.name() : type.comment()});
    struct statx status { };
    if (statx(
            AT_FDCWD, FileName::encode(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &status)
        != 0)
        return rows;
    const auto bytes = qint64(status.stx_size);
    //: File information pane: the exact size; %1 is the number of bytes with the locale's grouping
    const QString exact = tr("%1 bytes").arg(QLocale().toString(bytes));
    const std::optional<QString> brief = ByteSize::shortText(bytes);
    //: File information pane: the short size (%1) followed by the exact one (%2)
    const QString both = brief ? tr("%1 (%2)").arg(*brief, exact) : exact;
    //: File information pane: row label
    rows.append({tr("Size"), both});
    //: File information pane: row label
    rows.append({tr("Modified"), when(qint64(status.stx_mtime.tv_sec), status.stx_mtime.tv_nsec)});
    if (status.stx_mask & STATX_BTIME)
        //: File information pane: row label, the file's birth time
        rows.append({tr("Created"), when(qint64(status.stx_btime.tv_sec), status.stx_btime.tv_nsec)});
    //: File information pane: row label
    rows.append({tr("Permissions"), FileCellText::modeText(status.stx_mode)});
    // Each name is one look-up in the account databases.
    QString owner = file.owner();
    if (owner.isEmpty())
        owner = QString::number(status.stx_uid);
    QString group = file.group();
    if (group.isEmpty())
        group = QString::number(status.stx_gid);
    //: File information pane: row label, the owner and the group
    rows.append({tr("Owner"), owner + u':' + group});
    if (S_ISLNK(status.stx_mode))
        //: File information pane: row label
        rows.append({tr("Link target"), file.symLinkTarget()});
    return rows;
}

void FileInfoPane::setFields(const Fields& fields)
{
    m_zoom->onZoom = fields.onZoom;
    m_zoom->contextPath = fields.path;
    m_card->setVisible(fields.path.has_value());
    if (fields.path && (m_shownPath != fields.path || m_name->text() != fields.name)) {
        m_shownPath = fields.path;
        m_name->setText(fields.name);
        showRows({});
        deliver(QtConcurrent::run([path = *fields.path] { return rows(path); }), this,
            [this, path = *fields.path](QFuture<QList<Row>> done) {
                if (m_shownPath == path)
                    showRows(done.result());
            });
        m_scale = 0;
    }
    if (!fields.path)
        m_shownPath.reset();
    applyScale(fields.scale);
}

void FileInfoPane::showRows(const QList<Row>& rows)
{
    m_rows = rows;
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int row = 0; row < m_rows.size(); ++row) {
        auto* label = new QLabel(m_rows[row].label);
        label->setForegroundRole(QPalette::PlaceholderText);
        auto* value = new QLabel(m_rows[row].value);
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setContextMenuPolicy(Qt::NoContextMenu); // the pane's own menu, also over the values
        m_grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignTop);
        m_grid->addWidget(value, row, 1, Qt::AlignLeft | Qt::AlignTop);
    }
    reapplyScale();
}

// The stand-in icon is drawn in the palette's colours.
void FileInfoPane::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        reapplyScale();
}

void FileInfoPane::reapplyScale()
{
    if (m_scale <= 0)
        return;
    const double scale = m_scale;
    m_scale = 0;
    applyScale(scale);
}

void FileInfoPane::applyScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    QFont font = this->font();
    font.setPointSizeF(QWidget::font().pointSizeF() * scale);
    for (int i = 0; i < m_grid->count(); ++i)
        if (QWidget* label = m_grid->itemAt(i)->widget())
            label->setFont(font);
    font.setBold(true);
    m_name->setFont(font);
    const int side = std::max(8, qRound(iconPoints * scale));
    const FileEntry entry = FileEntry::withoutStatus(m_name->text(), FileEntry::Kind::file);
    if (const QIcon icon = EntryIcons::icon(entry); !icon.isNull()) {
        m_icon->setPixmap(icon.pixmap(side, side));
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QPixmap standIn(QSize(side, side) * ratio);
    standIn.setDevicePixelRatio(ratio);
    standIn.fill(Qt::transparent);
    QPainter painter(&standIn);
    painter.setRenderHint(QPainter::Antialiasing);
    EntryIcons::paintStandIn(painter, QRectF(0, 0, side, side), entry, palette().color(QPalette::PlaceholderText));
    painter.end();
    m_icon->setPixmap(standIn);
}

} // namespace quon

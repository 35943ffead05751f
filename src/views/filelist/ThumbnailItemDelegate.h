#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace quon {

class ThumbnailCache;

// Paints one item of the thumbnail grid: its picture (a thumbnail, else the
// icon its name suggests) and its name on at most two lines, with the look of
// the selection, the marks and the panel's activity.
class ThumbnailItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    ThumbnailItemDelegate(ThumbnailCache& cache, QObject* parent = nullptr);

    void setPanelActive(bool active) { m_panelActive = active; }
    bool panelActive() const { return m_panelActive; }
    void setPictureSize(int size) { m_size = size; }
    // The folder item a drag would drop into, outlined; -1 for none.
    void setDropRow(int row) { m_dropRow = row; }
    int dropRow() const { return m_dropRow; }
    // Drops the pixmaps made of thumbnails, as when the cache empties.
    void forgetPixmaps() { m_pixmaps.clear(); }

    // The item's size for a picture edge and a font.
    static QSize itemSize(int size, const QFont& font);
    // The name as shown: word-wrapped on at most two lines, the last shortened.
    static QStringList labelLines(const QString& name, const QFont& font, int width);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The thumbnail of `name` as a pixmap, made once from the cache's picture.
    const QPixmap* pixmap(const QString& name) const;

    ThumbnailCache& m_cache;
    mutable QHash<QString, QPixmap> m_pixmaps;
    bool m_panelActive = false;
    int m_size = 128;
    int m_dropRow = -1;
};

} // namespace quon

#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <optional>

namespace quon {

// The thumbnails of one grid, by entry name, for the names it shows at its current
// size. Pictures are made off the main thread, one request per name at a time; an
// answer for another size, or for a name no longer shown, is dropped; a file that
// gives no picture keeps its name pending, so it is not asked for again while the
// cache lives.
class ThumbnailCache : public QObject {
    Q_OBJECT

public:
    explicit ThumbnailCache(QObject* parent = nullptr);

    int size() const { return m_size; }
    // A new size or new names empty the pictures; pending answers are then dropped
    // or land on the new rows.
    void setSize(int size);
    void setShown(const QStringList& names);
    // Rows put in among the shown ones: every shown name stays, and so do its pictures.
    void insertShown(const QStringList& names) { m_shown = names; }

    std::optional<QImage> thumbnail(const QString& name) const;
    bool isLoading(const QString& name) const { return m_loading.contains(name); }
    // Asks for the thumbnail of a local file at `scale` device pixels per point.
    void load(const QString& path, const QString& name, qreal scale = 1);

    // The picture of a file fitting `box` pixels: images by a scaled read, PDF files
    // by their first page; null when the file gives none. Runs on any thread.
    static QImage render(const QString& path, QSize box);
    // The most memory a picture's read for a thumbnail may take: a picture that needs
    // more, decoded whole or at an eighth of a huge size, costs seconds for a few rows
    // of pixels and keeps the previews' reads waiting meanwhile, so it gets none.
    static constexpr qint64 readLimit = 128ll * 1024 * 1024;

signals:
    void thumbnailReady(int row);

private:
    void answered(const QString& name, int size, const QImage& image);

    int m_size = 128;
    QStringList m_shown;
    QHash<QString, QImage> m_thumbnails;
    QSet<QString> m_loading;
};

} // namespace quon

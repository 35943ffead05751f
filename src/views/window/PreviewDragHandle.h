#pragma once

#include <QWidget>
#include <optional>

class QMimeData;

namespace quon {

// The icon of the file a preview shows, which drags that file out of the
// program: a file reference to the local file, a preview's temporary copy for
// an item on a host or in an archive. A file that is gone drags nothing.
class PreviewDragHandle final : public QWidget {
    Q_OBJECT

public:
    explicit PreviewDragHandle(QWidget* parent = nullptr);

    void setPath(const std::optional<QString>& path);
    const std::optional<QString>& path() const { return m_path; }
    // What a drag of `path` carries: the file's URL, or nothing when it is gone.
    static QMimeData* dragData(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QIcon icon() const;

    std::optional<QString> m_path;
    std::optional<QPoint> m_pressedAt;
};

} // namespace quon

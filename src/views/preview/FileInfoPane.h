#pragma once

#include "model/preview/PreviewZoom.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <functional>
#include <optional>

class QGridLayout;
class QLabel;

namespace quon {

class ZoomableScrollView;

// What stands in for a viewer the program does not have: the file's type icon,
// name and what the file system knows of it (kind, size, dates, permissions,
// owner, link target), centred in the pane and scaled by the preview's zoom. Its
// context menu copies the file and sets the pane's colour.
class FileInfoPane final : public QScrollArea {
    Q_DECLARE_TR_FUNCTIONS(FileInfoPane)

public:
    struct Fields {
        std::optional<QString> path; // the local file; none shows nothing
        QString name; // the item's own name (a fetched copy keeps its item's name)
        double scale = 1;
        std::function<void(const PreviewZoom&)> onZoom;
    };
    struct Row {
        QString label;
        QString value;
        bool operator==(const Row&) const = default;
    };

    explicit FileInfoPane(QWidget* parent = nullptr);

    void setFields(const Fields& fields);
    // The rows shown for `path`, in order; rows without a value are left out. Reads
    // the file system (a slow disk, a hung mount): the pane calls it off the main thread.
    static QList<Row> rows(const QString& path);
    const QList<Row>& shownRows() const { return m_rows; }
    ZoomableScrollView& zoomInput() const { return *m_zoom; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showRows(const QList<Row>& rows);
    void applyScale(double scale);
    void reapplyScale(); // after the labels or the palette changed

    ZoomableScrollView* m_zoom;
    QWidget* m_card;
    QLabel* m_icon;
    QLabel* m_name;
    QGridLayout* m_grid;
    QList<Row> m_rows;
    std::optional<QString> m_shownPath;
    double m_scale = 0;
};

} // namespace quon

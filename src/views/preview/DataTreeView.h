#pragma once

#include "model/preview/PreviewZoom.h"

#include <QFont>
#include <QTreeView>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quon {

class DataTreeModel;
class ZoomableScrollView;

// A JSON, YAML or XML file as an outline of keys and values. Reads and parses the
// file off the main thread whenever the host passes another path; a newer load
// stops the older one.
class DataTreeView final : public QTreeView {
    Q_OBJECT

public:
    struct Fields {
        QString path; // local path of the file to show
        QString language; // catalogue language of the file
        std::optional<double> fontSize; // points; none: the list font's own size
        std::function<void(const PreviewZoom&)> onZoom; // where zoom gestures go
    };

    explicit DataTreeView(QWidget* parent = nullptr);
    ~DataTreeView() override;

    // Takes the host's values: the pane background, the font, and a load when the path
    // differs from the one shown. A change of language alone reads nothing again.
    void setFields(const Fields& fields);

    // The most a preview reads of a file.
    static constexpr qsizetype readLimit = 16 * 1024 * 1024;

private:
    void applyBackground();
    void applyFont(std::optional<double> size);
    void load(const QString& path, const QString& language);
    void stopLoading();
    void expandTopLevels();

    DataTreeModel* m_model;
    ZoomableScrollView* m_zoom;
    std::optional<QFont> m_font;
    std::optional<QString> m_shownPath;
    std::optional<std::optional<QColor>> m_renderedBackground;
    // The running load's stop flag; a newer load or the view's end raise it.
    std::shared_ptr<std::atomic_bool> m_stop;
};

} // namespace quon

#pragma once

#include "model/preview/PreviewZoom.h"

#include <QPointer>
#include <QTextBrowser>
#include <functional>
#include <optional>

namespace quon {

class ZoomableScrollView;

// An HTML page shown as a page: laid out off the main thread, with no scripts, no
// network and inert links. The page is read only from a regular file (a FIFO named
// page.html shows an empty page rather than holding a thread for ever). Pictures come only from regular files at or
// below the page's folder, up to 16 MiB each, so a page pointing at a device, a FIFO or a web address shows without
// them and never waits. The preview's scale zooms the text.
class HtmlPreview final : public QTextBrowser {
public:
    static constexpr qint64 resourceLimit = 16ll * 1024 * 1024;
    static constexpr qint64 pageLimit = 32ll * 1024 * 1024;

    struct Fields {
        QString path;
        double scale = 1;
        std::function<void(const PreviewZoom&)> onZoom;
    };

    explicit HtmlPreview(QWidget* parent = nullptr);

    void setFields(const Fields& fields);
    bool loading() const { return m_loading; }
    ZoomableScrollView& zoomInput() const { return *m_zoom; }

    // The bytes of a resource `url` of the page in `folder`, or none when it is not
    // a regular file at or below the folder, or is larger than the limit.
    static std::optional<QByteArray> resource(const QString& folder, const QUrl& url);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void load(const QString& path);
    void applyScale();

    ZoomableScrollView* m_zoom;
    std::optional<QString> m_shownPath;
    QPointer<QTextDocument> m_page; // the page shown, a child
    double m_scale = 1;
    double m_baseSize = 0;
    bool m_loading = false;
};

} // namespace quon

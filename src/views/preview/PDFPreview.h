#pragma once

#include "model/panel/PreviewState.h"
#include "model/preview/PreviewZoom.h"

#include <QPdfView>
#include <QPointer>
#include <functional>
#include <optional>

namespace quon {

class PDFPager;
class ZoomableScrollView;

// A PDF file in the preview pane: page by page fitting the pane, or the pages'
// width with the pages scrolling on; a scale other than 1 is that fit times the
// scale. The wheel and the zoom keys become requests to the host, and the panel's
// pager follows the page shown. The document opens off the main thread and pages
// draw on the renderer's own threads, so a hard page never freezes the window.
class PDFPreview final : public QPdfView {
    Q_OBJECT

public:
    struct Fields {
        QString path;
        double scale = 1;
        PDFFit fit = PDFFit::width;
        PDFPager* pager = nullptr;
        std::function<void(const PreviewZoom&)> onZoom;
    };

    explicit PDFPreview(QWidget* parent = nullptr);
    ~PDFPreview() override;

    void setFields(const Fields& fields);

    // Whether the document of the latest path is still opening.
    bool opening() const { return m_opening; }
    // The scale at which pages show now (1: one point per point).
    double scaleFactor() const;
    ZoomableScrollView& zoomInput() const { return *m_zoom; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the reader is: a page, and how far down it the pane's top edge lies, as a share of its height.
    struct Place {
        int page = 0;
        double within = 0;
    };

    void open(const QString& path);
    void opened(quint64 request, QPdfDocument* document);
    void applyMode(PDFFit fit);
    void applyScale();
    double fitFactor() const;
    double pixelsPerPoint() const;
    int pageHeight(int page) const;
    int pageTop(int page) const;
    Place place() const;
    void keepPlace();
    void restorePlace();
    void updatePager();
    // Goes to the page at `index` as the reader asked, at the current zoom.
    void showPage(int index);
    // Goes to `page` (from 1), kept within the document; nothing without pages.
    void goToPage(int page);
    void turnPage(int by);

    ZoomableScrollView* m_zoom;
    std::optional<QString> m_shownPath;
    QPointer<QPdfDocument> m_document;
    QPointer<PDFPager> m_pager;
    quint64 m_request = 0; // the latest opening; an earlier one's document is dropped when it comes
    double m_scale = 1;
    // The place a zoom or fit change keeps, until the new layout has settled or the reader moves on.
    std::optional<Place> m_placeToKeep;
    PDFFit m_fit = PDFFit::width;
    bool m_opening = false;
};

} // namespace quon

#pragma once

#include "model/panel/PreviewState.h"
#include "model/preview/ImageLoader.h"
#include "model/preview/PreviewZoom.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>

class QMovie;

namespace quon {

class ZoomableScrollView;

// A picture file in the preview pane at the zoom its host hands it (none: fitted,
// never enlarged), turned by whole quarter turns and centred while smaller than the
// pane. At magnification 1 one picture pixel covers one point. It reports zoom
// gestures as requests and, after every layout change, the picture's size and fit
// scale; the file is decoded off the main thread and never changed.
class ImagePreview final : public QAbstractScrollArea {
public:
    static constexpr double minimumZoom = 0.01;
    static constexpr double maximumZoom = 32;

    struct Fields {
        QString path;
        std::optional<double> zoom;
        int rotation = 0; // quarter turns clockwise
        std::function<void(const PreviewZoom&)> onZoom;
        std::function<void(const ImageMeasure&)> onMeasure;
    };

    explicit ImagePreview(QWidget* parent = nullptr);
    ~ImagePreview() override;

    void setFields(const Fields& fields);

    double magnification() const { return m_magnification; }
    // The magnification that shows the whole picture, at most 1.
    double fit() const;
    QSize pixels() const { return m_pixels; }
    // What is drawn now: the decoded picture, a scaled first read, or a movie's frame.
    const QImage& picture() const { return m_picture; }
    bool playing() const { return m_movie != nullptr; }
    ImageLoader& loader() { return *m_loader; }
    ZoomableScrollView& zoomInput() const { return *m_zoom; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Shown {
        QString path;
        int rotation = 0;
        bool operator==(const Shown&) const = default;
    };
    void pictureArrived(const ImageLoader::Request& request, const ImageLoader::Picture& picture);
    void readShown();
    void readSharper();
    void play(const QString& path);
    void stopMovie();
    void refit();
    void magnify(double magnification, bool recentre);
    void placeScrollBars();
    void report();
    QSize box() const;
    QRectF target() const;
    const QImage& drawn();

    ImageLoader* m_loader;
    ZoomableScrollView* m_zoom;
    std::optional<Shown> m_shown;
    std::optional<double> m_zoomWanted;
    std::function<void(const ImageMeasure&)> m_onMeasure;
    std::optional<ImageMeasure> m_measured;
    QSize m_pixels;
    QImage m_picture;
    std::shared_ptr<const MemoryBudget::Share> m_kept; // m_picture's bytes of the decode budget
    QImage m_scaled; // the picture at the size drawn, while smaller than the picture
    QSize m_asked; // the box of the latest read, in device pixels
    QMovie* m_movie = nullptr; // a child, while the file plays
    double m_magnification = 1;
    bool m_decoding = false;
    bool m_capped = false; // the picture is as sharp as the decode budget lets it be
    bool m_unread = false; // the shown file waits for the view to be shown
};

} // namespace quon

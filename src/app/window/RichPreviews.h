#pragma once

#include <QPointer>
#include <QString>

class QStackedWidget;
class QWidget;

namespace quon {

class FileInfoPane;
class ImagePreview;
class PanelModel;

// The preview pane's viewers of files that do not show as text: the picture, the
// PDF document and the file-information pane that stands in for anything else.
// They live in the pane's stack; `show` fills the one that fits and returns it.
class RichPreviews final {
public:
    RichPreviews(PanelModel& model, QStackedWidget& stack);

    QWidget* show(const QString& path);

    ImagePreview& imageView() const { return *m_image; }
    FileInfoPane& infoView() const { return *m_info; }

private:
    QWidget* showInfo(const QString& path);

    QPointer<PanelModel> m_model;
    ImagePreview* m_image;
    FileInfoPane* m_info;
};

} // namespace quon

#pragma once

#include "model/preview/ImageInfo.h"

#include <QDialog>

class QLabel;
class QVBoxLayout;

namespace quon {

// The sheet of a picture's information: its name, the sections of rows, and a
// button that copies everything as plain text. It gathers the information off the
// main thread; an answer arriving after the sheet closed goes nowhere.
class ImageInfoSheet final : public QDialog {
    Q_OBJECT

public:
    explicit ImageInfoSheet(QWidget* parent = nullptr);

    // Opens a sheet over `parent` for `path`, known to the user as `shownAs`.
    static ImageInfoSheet* open(const QString& path, const QString& shownAs, QWidget* parent);

    void setInfo(const ImageInfo& info);
    const ImageInfo& info() const { return m_info; }
    bool loading() const { return m_loading; }

private:
    void load(const QString& path, const QString& shownAs);

    ImageInfo m_info;
    QLabel* m_title;
    QVBoxLayout* m_sections;
    QWidget* m_sectionsHost;
    bool m_loading = false;
};

} // namespace quon

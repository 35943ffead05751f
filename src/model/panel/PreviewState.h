#pragma once

#include <QSizeF>
#include <optional>

namespace quon {

// Where a panel's preview lies.
enum class PreviewPlacement {
    pane, // under the panel's own list
    window, // over both panels, staying on its file
    otherPanel, // in the other panel's place, following this panel's cursor
};

// Which kind of view shows the previewed file. Text covers the text, raw and hex views.
enum class PreviewKind { text, image, database, tree, rendered, pdf, other };

enum class PDFFit { width, page };

// The view a text file can show instead of its text.
enum class AlternateView { rendered, tree };

// The options of the file shown, remembered per file.
struct PreviewOptions {
    std::optional<double> fontSize; // none: the list font's size
    bool lineNumbers = true;
    std::optional<double> imageZoom; // none: fitted to the pane
    int rotation = 0; // quarter turns clockwise, 0 to 3
    bool alternateView = false;
    bool operator==(const PreviewOptions&) const = default;
};

// What the image view last measured: the image's size in pixels and the magnification that fits it.
struct ImageMeasure {
    QSizeF pixels;
    double fit = 1;
    bool operator==(const ImageMeasure&) const = default;
};

} // namespace quon

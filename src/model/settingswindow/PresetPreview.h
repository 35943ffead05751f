#pragma once

#include "core/convert/ImagePreset.h"
#include "core/convert/PDFPreset.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace quon {

// The texts the preset editors show beside their fields: what a preset does to
// a sample file, down to the tool's command line.
class PresetPreview {
    Q_DECLARE_TR_FUNCTIONS(PresetPreview)

public:
    // The line under the size fields.
    static QString sizeHint(const ImagePreset& preset);
    // "photo.png → photo_web.webp".
    static QString imageSample(const ImagePreset& preset);
    // The tool's name (that of `tool`, else "magick") and its arguments for the
    // sample, joined by spaces as they are.
    static QString imageCommand(const ImagePreset& preset, const std::optional<QString>& tool);

    // "report_q65.pdf", or "report 2.pdf" for an empty suffix.
    static QString pdfOutput(const PDFPreset& preset);
    // "report.pdf → report_q65.pdf".
    static QString pdfSample(const PDFPreset& preset);
    // As imageCommand with "gs"; an argument holding a space is shown in single quotes.
    static QString pdfCommand(const PDFPreset& preset, const std::optional<QString>& tool);
};

} // namespace quon

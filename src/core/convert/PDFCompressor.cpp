/*
 * Builds the Ghostscript command line for a PDF preset and starts a batch that runs it over the
 * inputs. compress fills a ConversionBatch with the binary and three callbacks: one admits a file
 * by its first bytes, one makes the arguments, one picks the result's path. The callbacks lean on
 * the static methods here, so they need no PDFCompressor while the batch runs.
 */
#include "core/convert/PDFCompressor.h"

#include "core/convert/ConversionBatch.h"
#include "core/convert/InputSniff.h"
#include "core/tools/ExecutableSearch.h"

#include <algorithm>

namespace quon {

std::optional<QString> PDFCompressor::locate(
    const std::optional<QString>& configured, const std::optional<QString>& path)
{
    return ExecutableSearch::find(
        configured, {QStringLiteral("gs")}, path, {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")});
}

QStringList PDFCompressor::arguments(const QString& input, const QString& output, const PDFPreset& preset)
{
    // A resolution of 0 or less becomes 1, so gs is never given a target it cannot sample to.
    const QString resolution = QString::number(std::max<qint64>(preset.dpi, 1));
    // A damaged document must fail, not come out as a blank page with status 0.
    QStringList arguments {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
        QStringLiteral("-dNOPAUSE"), QStringLiteral("-dPDFSTOPONERROR"), QStringLiteral("-sDEVICE=pdfwrite"),
        QStringLiteral("-dCompatibilityLevel=1.6"), QStringLiteral("-dDetectDuplicateImages=true")};
    for (const QString& x : {QStringLiteral("Color"), QStringLiteral("Gray")}) {
        // Threshold 1.0 resamples images even slightly above the target resolution. Automatic
        // filter choice is off so that the JPEG filter named here takes effect.
        arguments << u"-dDownsample" + x + u"Images=true" << u"-d" + x + u"ImageDownsampleType=/Bicubic"
                  << u"-d" + x + u"ImageResolution=" + resolution << u"-d" + x + u"ImageDownsampleThreshold=1.0"
                  << u"-dAutoFilter" + x + u"Images=false" << u"-d" + x + u"ImageFilter=/DCTEncode";
    }
    // gs by default copies JPEG data through when it need not resample it, and the quality would
    // then not touch those images.
    if (!preset.keepJPEGs)
        arguments << QStringLiteral("-dPassThroughJPEGImages=false") << QStringLiteral("-dPassThroughJPXImages=false");
    if (preset.grayscale)
        arguments << QStringLiteral("-sColorConversionStrategy=Gray")
                  << QStringLiteral("-dProcessColorModel=/DeviceGray");
    QString escaped = output;
    escaped.replace(u'%', QStringLiteral("%%"));
    // QString::number, never printf: the user's LC_NUMERIC may write a decimal comma.
    const QString factor = QString::number(preset.qFactor(), 'f', 3);
    // Quality 85 gives the factor 0.300. Sampling of 1 throughout keeps colour at full resolution.
    const QString dictionary = u"<< /QFactor " + factor + u" /Blend 1 /HSamples [1 1 1 1] /VSamples [1 1 1 1] >>";
    // The PostScript after -c sets the image parameters before the document is read; -f ends that
    // code, so that the input is taken as a file and not as more PostScript.
    arguments << u"-sOutputFile=" + escaped << QStringLiteral("-c")
              << u"<< /ColorImageDict " + dictionary + u" /GrayImageDict " + dictionary + u" >> setdistillerparams"
              << QStringLiteral("-f") << input;
    return arguments;
}

QString PDFCompressor::outputPath(
    const QString& input, const PDFPreset& preset, const std::function<bool(const QString&)>& exists)
{
    return besideInput(input, preset.suffix, QStringLiteral("pdf"), exists);
}

QFuture<QStringList> PDFCompressor::compress(const QStringList& inputs, const PDFPreset& preset) const
{
    ConversionBatch batch;
    batch.tool = ConvertError::Tool::ghostscript;
    batch.binary = m_binary;
    batch.suffix = preset.suffix;
    // An empty result marks a file that shows no PDF header.
    batch.stage = [](QByteArrayView head) -> std::optional<ConversionBatch::Staging> {
        if (!InputSniff::isPdf(head))
            return std::nullopt;
        return ConversionBatch::Staging {
            QStringLiteral("in.pdf"), QStringLiteral("in.pdf"), QStringLiteral("out.pdf"), QStringLiteral("out.pdf")};
    };
    // The preset is captured by value, since the batch may still run after the caller's preset is
    // gone.
    batch.arguments = [preset](const ConversionBatch::Staging& staging) {
        return arguments(staging.input, staging.output, preset);
    };
    batch.outputPath = [preset](const QString& input, const std::function<bool(const QString&)>& exists) {
        return outputPath(input, preset, exists);
    };
    return batch.start(inputs);
}

} // namespace quon

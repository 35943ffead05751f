#pragma once

#include "core/convert/ConversionBatch.h"
#include "core/convert/ImagePreset.h"

#include <QFuture>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

namespace quon {

// Converts pictures with ImageMagick's command-line tool, one run per
// picture, each result beside its source under a name that replaces nothing.
// Each run reads the picture through a link with a plain name and an explicit
// coder chosen from its bytes, under a policy that allows only those coders,
// so neither a file's name nor its content steers the tool.
class ImageConverter {
public:
    explicit ImageConverter(QString binary) : m_binary(std::move(binary)) { }
    const QString& binary() const { return m_binary; }

    // Formats whose output holds one picture: only the input's first frame is read.
    static const QSet<QString>& singleFrame();
    // Formats without transparency: transparent parts are laid onto white.
    static const QSet<QString>& opaque();

    // The tool to use: `configured` when it is a program, else "magick", then
    // the older "convert", in the folders of `path` (the process's PATH when
    // none), /usr/local/bin and /usr/bin.
    static std::optional<QString> locate(
        const std::optional<QString>& configured = std::nullopt, const std::optional<QString>& path = std::nullopt);
    // The tool's arguments after its name: input, operations, output.
    static QStringList arguments(const QString& input, const QString& output, const ImagePreset& preset);
    // stem + suffix + "." + format in the input's folder, or with " 2", " 3"…
    // before the extension while `exists` reports the name taken.
    static QString outputPath(
        const QString& input, const ImagePreset& preset, const std::function<bool(const QString&)>& exists);
    // Whether `format` may name the output's coder: 1 to 10 ASCII letters or digits.
    static bool isPlainFormat(const QString& format);

    // Converts `inputs` in order on the tool pool, under the calling thread's
    // control; the future carries the outputs, or ConvertError, SpawnError or
    // quon::Cancelled. The first failure ends the batch; earlier outputs stay.
    QFuture<QStringList> convert(const QStringList& inputs, const ImagePreset& preset) const;
    // The same batch, to run on a thread of the caller's choice.
    ConversionBatch batch(const ImagePreset& preset) const;

private:
    QString m_binary;
};

} // namespace quon

/*
 * Sets up picture conversion with ImageMagick: batch() turns a preset into the hooks that
 * ConversionBatch runs for its inputs. The input's format comes from its first bytes and the
 * output's from the preset, and both are given to the tool as explicit coder prefixes. Before a
 * run, writePolicy() puts a policy file in the private folder and points the tool's environment at
 * it.
 */
#include "core/convert/ImageConverter.h"

#include "core/convert/ConversionBatch.h"
#include "core/convert/InputSniff.h"
#include "core/tools/ExecutableSearch.h"

#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/base/WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace quon {

namespace {

// Ours comes before the system's, which still adds its own refusals (Debian
// refuses writing PDF). Last match wins within ours: every coder is refused,
// then the readable pictures and the preset formats are allowed, each entry's
// rights whole, since a later match replaces them.
constexpr char policy[] = R"(<policymap>
  <policy domain="coder" rights="none" pattern="*"/>
  <policy domain="delegate" rights="none" pattern="*"/>
  <policy domain="coder" rights="read" pattern="{ICO,JP2,J2K}"/>
  <policy domain="coder" rights="write" pattern="{JPG,TIF,PDF}"/>
  <policy domain="coder" rights="read|write" pattern="{JPEG,PNG,GIF,WEBP,TIFF,BMP,HEIC,AVIF}"/>
  <policy domain="path" rights="none" pattern="@*"/>
</policymap>
)";

// Byte for byte, as every name here: a folder whose name is not UTF-8 still
// gets its policy, and the tool never runs without it.
int writePolicy(const QString& folder, Environment& environment)
{
    // O_EXCL makes an existing policy.xml an error, so neither a foreign file nor a link is
    // written through.
    const UniqueFd fd(::open(FileName::encode(QString(folder + QStringLiteral("/policy.xml"))).constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid())
        return errno;
    // One less than the array's size, to leave out the literal's closing NUL.
    if (!writeAll(fd.get(), QByteArrayView(policy, sizeof policy - 1)))
        return errno ? errno : EIO;
    // Set only after the policy is fully written; an earlier return carries an error number, and
    // the input then fails without a run.
    environment.insert(QStringLiteral("MAGICK_CONFIGURE_PATH"), folder);
    environment.insert(QStringLiteral("MAGICK_TEMPORARY_PATH"), folder);
    return 0;
}

} // namespace

// Output formats for which only the first frame of the input is converted. Without this,
// ImageMagick would write an animation or a multi-page file as several numbered files, and the
// expected output name would be missing.
const QSet<QString>& ImageConverter::singleFrame()
{
    static const QSet<QString> formats {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("avif"), QStringLiteral("bmp")};
    return formats;
}

// Output formats written without transparency; arguments() flattens the picture onto white for
// them.
const QSet<QString>& ImageConverter::opaque()
{
    static const QSet<QString> formats {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp")};
    return formats;
}

std::optional<QString> ImageConverter::locate(
    const std::optional<QString>& configured, const std::optional<QString>& path)
{
    return ExecutableSearch::find(configured, {QStringLiteral("magick"), QStringLiteral("convert")}, path,
        {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")});
}

// The order matters, as ImageMagick works through its arguments from left to right: the picture is
// turned upright before the resize, so width and height apply to it as seen, and the filter is set
// before the resize that uses it.
QStringList ImageConverter::arguments(const QString& input, const QString& output, const ImagePreset& preset)
{
    const QString ext = preset.format.toLower();
    // "[0]" picks the first frame: "GIF:in.gif" becomes "GIF:in.gif[0]" for a jpg preset and stays
    // as it is for a tiff one.
    QStringList arguments {
        singleFrame().contains(ext) ? input + QStringLiteral("[0]") : input, QStringLiteral("-auto-orient")};
    // Otherwise transparent areas could show whatever colour lies hidden beneath them.
    if (opaque().contains(ext))
        arguments << QStringLiteral("-background") << QStringLiteral("white") << QStringLiteral("-alpha")
                  << QStringLiteral("remove") << QStringLiteral("-alpha") << QStringLiteral("off");
    if (const std::optional<QString> geometry = preset.geometry()) {
        if (preset.lanczos)
            arguments << QStringLiteral("-filter") << QStringLiteral("Lanczos");
        arguments << QStringLiteral("-resize") << *geometry;
    }
    // Records the resolution without resampling the pixels; a preset of 0 or less is written as 1.
    arguments << QStringLiteral("-units") << QStringLiteral("PixelsPerInch") << QStringLiteral("-density")
              << QString::number(std::max<qint64>(preset.dpi, 1));
    // Values outside the range are pulled in, so 0 becomes 1 and 250 becomes 100; without a
    // quality the tool's default applies.
    if (preset.quality)
        arguments << QStringLiteral("-quality") << QString::number(std::clamp<qint64>(*preset.quality, 1, 100));
    arguments << output;
    return arguments;
}

QString ImageConverter::outputPath(
    const QString& input, const ImagePreset& preset, const std::function<bool(const QString&)>& exists)
{
    return besideInput(input, preset.suffix, preset.format.toLower(), exists);
}

// The format becomes a file extension and a coder prefix, so characters such as "/" and ":" must
// not pass: "jpg" does, "a/b" and an empty text do not.
bool ImageConverter::isPlainFormat(const QString& format)
{
    return !format.isEmpty() && format.size() <= 10
        && std::ranges::all_of(format, [](QChar c) { return c.isDigit() || (c.unicode() < 128 && c.isLetter()); });
}

QFuture<QStringList> ImageConverter::convert(const QStringList& inputs, const ImagePreset& preset) const
{
    return batch(preset).start(inputs);
}

ConversionBatch ImageConverter::batch(const ImagePreset& preset) const
{
    ConversionBatch batch;
    batch.tool = ConvertError::Tool::imageMagick;
    batch.binary = m_binary;
    const QString ext = preset.format.toLower();
    const QString coder = preset.format.toUpper();
    // The hooks capture by value, because start() runs a copy of the batch after this call has
    // returned.
    batch.stage = [ext, coder](QByteArrayView head) -> std::optional<ConversionBatch::Staging> {
        const std::optional<InputSniff::Picture> picture = InputSniff::picture(head);
        // An unrecognised picture gives no staging, which convertOne() turns into a refusal.
        if (!picture)
            return std::nullopt;
        const QString link = u"in." + picture->extension;
        // For a GIF picture and a "jpg" preset this gives link "in.gif", input "GIF:in.gif", file
        // "out.jpg" and output "JPG:out.jpg". The prefixes keep the tool from choosing a coder by
        // itself.
        return ConversionBatch::Staging {link, picture->coder + u':' + link, u"out." + ext, coder + u":out." + ext};
    };
    batch.arguments = [preset](const ConversionBatch::Staging& staging) {
        return arguments(staging.input, staging.output, preset);
    };
    batch.outputPath = [preset](const QString& input, const std::function<bool(const QString&)>& exists) {
        return outputPath(input, preset, exists);
    };
    batch.prepare = writePolicy;
    // libjpeg's warning for a file that ends before its picture does; other
    // warnings (a camera's private TIFF tags) leave a good picture.
    batch.damaged = [](const QString& output) { return output.contains(u"Premature end of JPEG file"); };
    batch.suffix = preset.suffix;
    // Stored and not thrown here, so run() reports a missing program first and a caller of start()
    // gets the error through the future.
    if (!isPlainFormat(preset.format))
        batch.refusal = ConvertError::badFormat(preset.format);
    return batch;
}

} // namespace quon

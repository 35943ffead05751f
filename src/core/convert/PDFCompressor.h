#pragma once

#include "core/convert/PDFPreset.h"

#include <QFuture>
#include <QStringList>
#include <functional>
#include <optional>

namespace quon {

// Makes PDF documents smaller with Ghostscript's gs, one run per document:
// written anew through its PDF writer with images resampled and recompressed
// as JPEG. Each result lies beside its source under a name that replaces
// nothing; gs reads the document through a link with a plain name, and only
// a file that starts as a PDF is handed to it.
class PDFCompressor {
public:
    explicit PDFCompressor(QString binary) : m_binary(std::move(binary)) { }
    const QString& binary() const { return m_binary; }

    // `configured` when it is a program, else "gs" in the folders of `path`
    // (the process's PATH when none), /usr/local/bin and /usr/bin.
    static std::optional<QString> locate(
        const std::optional<QString>& configured = std::nullopt, const std::optional<QString>& path = std::nullopt);
    // gs's arguments after its name. Every "%" of the output is doubled, as
    // gs reads "%d" there as a page number.
    static QStringList arguments(const QString& input, const QString& output, const PDFPreset& preset);
    static QString outputPath(
        const QString& input, const PDFPreset& preset, const std::function<bool(const QString&)>& exists);

    // As ImageConverter::convert.
    QFuture<QStringList> compress(const QStringList& inputs, const PDFPreset& preset) const;

private:
    QString m_binary;
};

} // namespace quon

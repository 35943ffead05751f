#pragma once

#include "core/base/Error.h"

#include <QString>

namespace quon {

// What goes wrong when a picture is converted or a PDF compressed. ErrorText words it.
class ConvertError : public Error {
public:
    enum class Tool { imageMagick, ghostscript };
    enum class Kind {
        binaryMissing, // no program at `path`
        failed, // the tool, or the work around it, failed on the input `path`; `output` says why
        refused, // `path` is not of a format the tool may read, so it was never handed to it
        badFormat, // the preset's output format `path` is no plain format name
        badSuffix, // the preset's suffix `path` would leave the input's folder
    };

    static ConvertError binaryMissing(Tool tool, const QString& binary);
    static ConvertError failed(Tool tool, const QString& file, const QString& output);
    static ConvertError refused(Tool tool, const QString& file);
    static ConvertError badFormat(const QString& format);
    static ConvertError badSuffix(Tool tool, const QString& suffix);

    Tool tool() const { return m_tool; }
    Kind kind() const { return m_kind; }
    const QString& path() const { return m_path; }
    const QString& output() const { return m_output; }

    friend bool operator==(const ConvertError& a, const ConvertError& b)
    {
        return a.m_tool == b.m_tool && a.m_kind == b.m_kind && a.m_path == b.m_path && a.m_output == b.m_output;
    }

private:
    ConvertError(Tool tool, Kind kind, QString path, QString output = {});

    Tool m_tool;
    Kind m_kind;
    QString m_path;
    QString m_output;
};

} // namespace quon

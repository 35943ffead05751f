#pragma once

#include "core/base/Error.h"
#include "core/sql/SQLScriptText.h"

#include <QFuture>
#include <QString>

namespace quon {

// The ".sql" files the SQL editor opens and saves. Reading guesses the
// encoding and refuses what the editor cannot hold; saving keeps the encoding
// the file was read in while the text fits it. The file work runs on a pool
// thread and the futures carry its errors: FileOperationError as the system
// reported it, or Failure.
struct SQLScriptFile {
    // The largest file `read` accepts: 256 MiB.
    static constexpr qint64 sizeLimit = 0x10000000;

    class Failure : public Error {
    public:
        enum class Kind {
            tooBig, // larger than `sizeLimit`; `bytes` is the size found
            notRegular, // a folder, a pipe, a device: nothing to read as a script
        };

        static Failure tooBig(const QString& name, qint64 bytes);
        static Failure notRegular(const QString& name);

        Kind kind() const { return m_kind; }
        // The file's name, its path's last component.
        const QString& name() const { return m_name; }
        qint64 bytes() const { return m_bytes; }

        friend bool operator==(const Failure& a, const Failure& b)
        {
            return a.m_kind == b.m_kind && a.m_name == b.m_name && a.m_bytes == b.m_bytes;
        }

    private:
        Failure(Kind kind, QString name, qint64 bytes);

        Kind m_kind;
        QString m_name;
        qint64 m_bytes;
    };

    // The file's text in the encoding it was found in. Opens without blocking,
    // reads only a regular file, and never more than the limit and one byte.
    static QFuture<SQLScriptText> read(const QString& path);
    static SQLScriptText decode(QByteArrayView bytes) { return SQLScriptText::decode(bytes); }
    // Replaces the file's contents with `text` in `encoding`, or in UTF-8 when
    // `encoding` cannot hold it; gives the encoding written. A failed save
    // leaves the old file whole.
    static QFuture<SQLScriptText::Encoding> write(
        const QString& text, const QString& path, SQLScriptText::Encoding encoding);
};

} // namespace quon

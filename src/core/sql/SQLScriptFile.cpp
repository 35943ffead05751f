/*
 * Reads and writes the SQL editor's files through futures, turning bytes into text and back with
 * `SQLScriptText`. A read is bounded by `sizeLimit`, and the outcomes that give no data are thrown
 * as a `Failure` inside the task, whose message is built once, on construction.
 */
#include "core/sql/SQLScriptFile.h"

#include "core/base/Background.h"
#include "core/ops/BoundedRead.h"
#include "core/ops/LocalFileWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace quon {

namespace {

QString failureText(SQLScriptFile::Failure::Kind kind, const QString& name, qint64 bytes)
{
    switch (kind) {
    case SQLScriptFile::Failure::Kind::tooBig: {
        // SI units count in powers of 1000, so 1,500,000 bytes read as 1.50 MB in an English
        // locale.
        const QLocale locale;
        return name + u" is " + locale.formattedDataSize(bytes, 2, QLocale::DataSizeSIFormat)
            + u"; the SQL editor opens files up to "
            + locale.formattedDataSize(SQLScriptFile::sizeLimit, 2, QLocale::DataSizeSIFormat) + u'.';
    }
    case SQLScriptFile::Failure::Kind::notRegular:
        //: Why the SQL editor does not open an item; %1 is its name.
        return QCoreApplication::translate("SQLScriptFile", "%1 is not a file; the SQL editor opens files only.")
            .arg(name);
    }
    // Both cases above return, so this serves only a kind without a case.
    return name;
}

} // namespace

// The base is initialised first, so the message is built before `name` is moved from.
SQLScriptFile::Failure::Failure(Kind kind, QString name, qint64 bytes)
    : Error(failureText(kind, name, bytes)), m_kind(kind), m_name(std::move(name)), m_bytes(bytes)
{
}

SQLScriptFile::Failure SQLScriptFile::Failure::tooBig(const QString& name, qint64 bytes)
{
    return Failure(Kind::tooBig, name, bytes);
}

SQLScriptFile::Failure SQLScriptFile::Failure::notRegular(const QString& name)
{
    // The size is 0 because this kind's message does not use it.
    return Failure(Kind::notRegular, name, 0);
}

QFuture<SQLScriptText> SQLScriptFile::read(const QString& path)
{
    // The path is captured by value, since the caller's reference may be gone when the task runs.
    return inBackground([path] {
        BoundedRead read = BoundedRead::file(path, sizeLimit);
        switch (read.outcome) {
        case BoundedRead::Outcome::read:
            break;
        case BoundedRead::Outcome::tooLarge:
            // A file that grew past the limit while it was read is at least one byte over.
            throw Failure::tooBig(QFileInfo(path).fileName(), std::max<qint64>(read.fingerprint.size, sizeLimit + 1));
        case BoundedRead::Outcome::notRegular:
            throw Failure::notRegular(QFileInfo(path).fileName());
        }
        return SQLScriptText::decode(read.data);
    });
}

QFuture<SQLScriptText::Encoding> SQLScriptFile::write(
    const QString& text, const QString& path, SQLScriptText::Encoding encoding)
{
    return inBackground([text, path, encoding] {
        // Encoding finishes before the path is touched, so a throw here leaves the file as it was.
        SQLScriptText::Encoded encoded = SQLScriptText::encode(text, encoding);
        LocalFileWriter::write(encoded.bytes, path);
        // The caller gets the encoding `encode` reports, not simply the one it asked for.
        return encoded.encoding;
    });
}

} // namespace quon

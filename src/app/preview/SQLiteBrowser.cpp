/*
 * Recognises a database by comparing the file's first 16 bytes; a shorter file, or one without a
 * readable start, gives false.
 */
#include "app/preview/SQLiteBrowser.h"

#include "app/preview/FileStart.h"

namespace quon {

bool SQLiteBrowser::isDatabase(const QString& path)
{
    static constexpr char header[] = "SQLite format 3"; // with its NUL: 16 bytes
    const std::optional<QByteArray> start = readFileStart(path, sizeof header);
    return start && *start == QByteArrayView(header, sizeof header);
}

} // namespace quon

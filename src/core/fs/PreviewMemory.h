#pragma once

#include "core/base/SqliteDatabase.h"

#include <QString>
#include <mutex>
#include <optional>

namespace quon {

// Remembers, per previewed file, the preview options the user chose last, in the
// table preview_options of "state.sqlite". Failures are silent: a database that
// cannot be used reads as nothing remembered and loses writes.
class PreviewMemory {
public:
    enum class Field { fontSize, lineNumbers, imageZoom, rotation, alternateView };

    // The column that keeps a field, and back; nothing for any other text.
    static QString column(Field field);
    static std::optional<Field> field(const QString& column);

    struct Remembered {
        std::optional<double> fontSize;
        std::optional<bool> lineNumbers;
        std::optional<double> imageZoom;
        std::optional<qint64> rotation; // quarter turns clockwise
        std::optional<bool> alternateView;
        bool operator==(const Remembered&) const = default;
    };

    // The one instance the program uses, on the state folder's database.
    static PreviewMemory& shared();

    explicit PreviewMemory(const QString& path);

    // Nothing when no row exists for the path or the database cannot be read.
    std::optional<Remembered> remembered(const QString& path);
    // Sets one option of one path; Booleans as 1.0 and 0.0, the rotation whole.
    void remember(Field field, double value, const QString& path);

private:
    SqliteDatabase m_db;
    std::mutex m_lock;
};

} // namespace quon

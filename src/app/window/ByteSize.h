#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace quon {

// The compact size text of status lines, size columns and questions: "2 KB",
// "1.5 MB". Counts of 1,024 bytes and more only.
class ByteSize {
public:
    // Nothing under 1,024 bytes; whole KB; MB, GB and TB with one decimal. A value
    // that would show as 1,024 of a unit moves to the next one.
    static std::optional<QString> shortText(qint64 bytes, const QLocale& locale = QLocale());
};

} // namespace quon

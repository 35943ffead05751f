#include "core/search/FileSearchError.h"

#include <QCoreApplication>

namespace quon {

FileSearchError FileSearchError::badRegex(const QString& engineText)
{
    //: Find Files: the name pattern does not compile. %1 is the engine's own description.
    return {Kind::badRegex,
        QCoreApplication::translate("FileSearchError", "Invalid regular expression: %1").arg(engineText), engineText};
}

FileSearchError FileSearchError::badHex()
{
    return {Kind::badHex,
        //: Find Files: the content in hex mode is not a byte sequence.
        QCoreApplication::translate("FileSearchError", "Hex bytes are pairs of digits 0–9 and A–F, spaces allowed."),
        {}};
}

} // namespace quon

#pragma once

#include "model/preview/EditedText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringConverter>
#include <functional>

namespace quon {

// The bytes an edited text is saved as: UTF-8 or Latin-1, each LF on its own
// written as CR LF in a file whose breaks are CR LF. They are made a slice at a
// time into one small buffer, so a long text is never held as bytes in one piece
// and needs no second copy of its units: for a worker, while the text's units stay
// shared. PreviewEditor::Failure::unwritable when a unit has no bytes in the encoding.
class TextBytes {
public:
    TextBytes(EditedText::Units text, QStringConverter::Encoding encoding, bool crlf);

    // Hands the bytes to `sink` in order, each piece valid until the next.
    void pieces(const std::function<void(QByteArrayView piece)>& sink) const;
    // Makes every piece, keeping none: their count of bytes.
    qint64 size() const;

private:
    const EditedText::Units m_text;
    const QStringConverter::Encoding m_encoding;
    const bool m_crlf;
};

} // namespace quon

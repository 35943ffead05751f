#include "model/preview/TextBytes.h"

#include "model/preview/PreviewEditor.h"

#include <QStringEncoder>
#include <algorithm>

namespace quon {

namespace {

// Units encoded into the buffer before it goes out: a few megabytes at most.
constexpr qsizetype sliceLength = 1 << 20;

// Encodes units into one buffer that is handed on and reused slice by slice.
class Encoding {
public:
    Encoding(QStringConverter::Encoding encoding, const std::function<void(QByteArrayView)>& sink)
        : m_latin1(encoding == QStringConverter::Latin1), m_encoder(encoding), m_sink(sink)
    {
    }

    void append(QStringView units)
    {
        if (units.isEmpty())
            return;
        if (m_latin1 && std::any_of(units.begin(), units.end(), [](QChar c) { return c.unicode() > 0xff; }))
            unwritable();
        for (qsizetype from = 0; from < units.size(); from += sliceLength) {
            const QStringView slice = units.sliced(from, std::min(sliceLength, units.size() - from));
            const qsizetype written = m_buffer.size();
            m_buffer.resize(written + m_encoder.requiredSpace(slice.size()));
            char* end = m_encoder.appendToBuffer(m_buffer.data() + written, slice);
            m_buffer.resize(end - m_buffer.constData());
            if (m_buffer.size() >= sliceLength)
                flush();
        }
        m_last = units.back();
    }

    void finish()
    {
        // A high surrogate at the very end waits in the encoder for a partner that never comes.
        if (m_encoder.hasError() || m_last.isHighSurrogate())
            unwritable();
        flush();
    }

private:
    void flush()
    {
        // Errors stop the bytes before they go out.
        if (m_encoder.hasError())
            unwritable();
        if (!m_buffer.isEmpty())
            m_sink(m_buffer);
        m_buffer.resize(0); // the room stays for the next slice
    }

    [[noreturn]] void unwritable() const
    {
        throw PreviewEditor::Failure(PreviewEditor::Failure::Kind::unwritable, m_latin1 ? u"Latin-1"_qs : u"UTF-8"_qs);
    }

    const bool m_latin1;
    QStringEncoder m_encoder;
    const std::function<void(QByteArrayView)>& m_sink;
    QByteArray m_buffer;
    QChar m_last;
};

} // namespace

TextBytes::TextBytes(EditedText::Units text, QStringConverter::Encoding encoding, bool crlf)
    : m_text(std::move(text)), m_encoding(encoding), m_crlf(crlf)
{
}

void TextBytes::pieces(const std::function<void(QByteArrayView piece)>& sink) const
{
    Encoding bytes(m_encoding, sink);
    QChar previous;
    for (const EditedText::Piece& units : m_text.pieces) {
        const QStringView piece = units.view();
        if (!m_crlf) {
            bytes.append(piece);
            continue;
        }
        // CR LF stays, and an LF on its own gets its CR.
        qsizetype from = 0;
        for (qsizetype lf = piece.indexOf(u'\n'); lf >= 0; lf = piece.indexOf(u'\n', lf + 1)) {
            if ((lf > 0 ? piece.at(lf - 1) : previous) == u'\r')
                continue;
            bytes.append(piece.sliced(from, lf - from));
            bytes.append(u"\r");
            from = lf;
        }
        bytes.append(piece.sliced(from));
        if (!piece.isEmpty())
            previous = piece.back();
    }
    bytes.finish();
}

qint64 TextBytes::size() const
{
    qint64 size = 0;
    pieces([&size](QByteArrayView piece) { size += piece.size(); });
    return size;
}

} // namespace quon

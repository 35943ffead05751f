#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <mutex>

namespace quon {

// The end of what a child wrote to its error output, for the message of a
// failed connection. Bounded: past 8,192 characters only the last 4,096 stay.
class ErrorOutputTail {
public:
    // Thread-safe; a character split between two chunks still decodes whole.
    void append(QByteArrayView bytes);
    // The last three non-empty lines, trimmed, joined by line feeds.
    QString lastLines() const;
    // Everything kept so far.
    QString text() const;

private:
    mutable std::mutex m_lock;
    QStringDecoder m_decoder {QStringDecoder::Utf8};
    QString m_text;
};

} // namespace quon

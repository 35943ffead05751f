#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <mutex>

namespace quon {

// The end of what a child wrote to its error output, for the message of a
// failed connection. Bounded: past 8,192 characters only the last 4,096 stay.
class ErrorOutputTail {
public:
    // Thread-safe; a character split between two chunks still decodes whole.
    void append(QByteArrayView bytes);
    // The non-empty lines, trimmed, oldest first.
    QStringList lines() const;
    // The last three of `lines`, joined by line feeds.
    QString lastLines() const;
    // Forgets everything so far: what comes next is read alone.
    void clear();
    // Everything kept so far.
    QString text() const;

private:
    mutable std::mutex m_lock;
    QStringDecoder m_decoder {QStringDecoder::Utf8};
    QString m_text;
};

} // namespace quon

/*
 * Keeps the tail of a child's error output as text that one thread can append while others read.
 * Readers split a copy from text(), so the lock is held only for copying.
 */
#include "core/sftp/ErrorOutputTail.h"

namespace quon {

namespace {

constexpr qsizetype limit = 8192;
constexpr qsizetype kept = 4096;
constexpr qsizetype tailLines = 3;

} // namespace

void ErrorOutputTail::append(QByteArrayView bytes)
{
    std::lock_guard guard(m_lock);
    m_text += m_decoder.decode(bytes);
    // Cutting to half the limit spaces the cuts out: 8,193 characters become 4,096, leaving room
    // for 4,096 more.
    if (m_text.size() > limit)
        m_text = m_text.right(kept);
}

QStringList ErrorOutputTail::lines() const
{
    QStringList lines;
    for (const QString& line : text().split(u'\n', Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

QString ErrorOutputTail::lastLines() const
{
    const QStringList all = lines();
    return all.mid(std::max(qsizetype(0), all.size() - tailLines)).join(u'\n');
}

void ErrorOutputTail::clear()
{
    std::lock_guard guard(m_lock);
    m_text.clear();
}

QString ErrorOutputTail::text() const
{
    std::lock_guard guard(m_lock);
    return m_text;
}

} // namespace quon

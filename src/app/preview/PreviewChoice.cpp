/*
 * Supplies the default grammars, canonical extensions and one shared table that a mutex guards, so
 * threads can read it while another replaces it.
 */
#include "app/preview/PreviewChoice.h"

namespace quon {

QMap<QString, QString> PreviewChoice::defaultGrammars()
{
    return {{QStringLiteral("icls"), QStringLiteral("xml")}};
}

QString PreviewChoice::normalizedExtension(const QString& text)
{
    QString extension = text.trimmed().toLower();
    // " *.TXT" becomes "txt", but "**.txt" keeps one star and its dot.
    if (extension.startsWith(u'*'))
        extension.remove(0, 1);
    while (extension.startsWith(u'.'))
        extension.remove(0, 1);
    return extension;
}

PreviewChoice::Grammars& PreviewChoice::Grammars::current()
{
    static Grammars table;
    return table;
}

void PreviewChoice::Grammars::replace(const QMap<QString, QString>& table)
{
    QMutexLocker locker(&m_lock);
    m_table = table;
}

QMap<QString, QString> PreviewChoice::Grammars::table() const
{
    QMutexLocker locker(&m_lock);
    // The copy is made under the lock, so callers use it without holding one.
    return m_table;
}

} // namespace quon

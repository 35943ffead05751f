/*
 * Collects the host names a user could pick from an OpenSSH configuration. Reading and parsing are
 * separate, and a file that cannot be used reads as empty text, which parses to an empty list.
 */
#include "core/remote/SSHConfigHosts.h"

#include "core/base/FileName.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <pwd.h>
#include <unistd.h>

namespace quon::SSHConfigHosts {

QStringList parse(const QString& text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]"));
    static const QRegularExpression separators(QStringLiteral("[ \\t=]+"));
    QStringList names;
    QSet<QString> listed; // a long config would otherwise take quadratic time
    for (const QString& line : text.split(lineBreaks, Qt::SkipEmptyParts)) {
        // "=" separates like a blank, so "Host=web" and "host web" give the same words.
        const QStringList words = line.split(separators, Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().toLower() != u"host")
            continue;
        for (const QString& word : words.sliced(1)) {
            // A comment ends the line, while a pattern drops only itself: "Host web *.lan db web #
            // old" gives "web" and "db".
            if (word.startsWith(u'#'))
                break;
            if (word.contains(u'*') || word.contains(u'?') || word.contains(u'!') || listed.contains(word))
                continue;
            listed.insert(word);
            names << word;
        }
    }
    return names;
}

QString userConfig()
{
    // The passwd home, as ssh takes it: $HOME may point elsewhere.
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_dir)
        return {};
    return read(FileName::decode(QByteArray(entry->pw_dir)) + QStringLiteral("/.ssh/config"));
}

QString read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(file.readAll());
    // One invalid byte sequence discards the whole text, rather than offering names with
    // replacement characters.
    return decoder.hasError() ? QString() : text;
}

} // namespace quon::SSHConfigHosts

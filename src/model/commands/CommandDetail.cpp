/*
 * Rewrites the braced keys of a text for one mode, copying everything between them unchanged.
 */
#include "model/commands/CommandDetail.h"

#include "model/keys/CommandKey.h"
#include "model/keys/KeySequences.h"

#include <QRegularExpression>

namespace quon {

QString CommandDetail::withKeys(QString text, AppMode mode)
{
    static const QRegularExpression braces(QStringLiteral("\\{([^{}]+)\\}"));
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : braces.globalMatch(text)) {
        const QString key = match.captured(1);
        // Starts as the whole match, so braces around something that is no key stay as they were.
        QString written = match.captured(0);
        if (key == u"⌘")
            written = CommandKey::commandKeyName(mode);
        else if (const std::optional<KeyStroke> stroke = KeyStroke::fromText(key))
            written = KeySequences::keyText(*stroke, mode);
        // For "Press {⌘} now" this adds the 6 characters before the brace and the key's name, then
        // done becomes 9 and the tail " now" is added after the loop.
        result += QStringView(text).mid(done, match.capturedStart() - done) + written;
        done = match.capturedEnd();
    }
    return result + QStringView(text).mid(done);
}

} // namespace quon

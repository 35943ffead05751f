#include "core/askpass/AskpassPrompt.h"

namespace quon {

AskpassPrompt::Kind AskpassPrompt::kindOf(const QString& text, const std::optional<QString>& hint)
{
    if (hint == u"none")
        return Kind::notice;
    if (hint == u"confirm" || text.contains(u"(yes/no"))
        return Kind::confirm;
    if (text.toLower().startsWith(u"username"))
        return Kind::plain;
    return Kind::secret;
}

QString AskpassPrompt::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::secret:
        return QStringLiteral("secret");
    case Kind::confirm:
        return QStringLiteral("confirm");
    case Kind::plain:
        return QStringLiteral("plain");
    case Kind::notice:
        return QStringLiteral("notice");
    }
    return {};
}

} // namespace quon

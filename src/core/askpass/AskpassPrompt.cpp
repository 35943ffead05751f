/*
 * Sorts a prompt by its hint first and its wording second; what matches nothing counts as secret,
 * so an unknown question is not shown as it is typed.
 */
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

} // namespace quon

/*
 * Adds the step and clamps before comparing with the size in use, so 48 plus 1 stays 48 and
 * nothing is written.
 */
#include "model/commands/TerminalFontSize.h"

#include "model/settings/AppSettings.h"

#include <algorithm>

namespace quon {

void TerminalFontSize::step(AppSettings& settings, int points)
{
    const qint64 inUse = settings.terminalPointSize();
    const qint64 size = std::clamp<qint64>(inUse + points, minimum, maximum);
    if (size != inUse)
        settings.setTerminalFontSize(size);
}

} // namespace quon

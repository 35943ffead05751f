/*
 * Keeps one replaceable line sink for the whole program: print() hands its line to it, and a
 * Capture swaps in another and later restores the one before, so captures nest.
 */
#include "views/director/DirectorConsole.h"

#include <cstdio>

namespace quon {

DirectorConsole::Sink& DirectorConsole::sink()
{
    static Sink current = [](const QString& line) {
        std::fputs(qPrintable(line + u'\n'), stdout);
        std::fflush(stdout);
    };
    return current;
}

void DirectorConsole::print(const QString& line)
{
    sink()(line);
}

DirectorConsole::Capture::Capture(Sink sink) : m_before(std::exchange(DirectorConsole::sink(), std::move(sink))) { }

DirectorConsole::Capture::~Capture()
{
    DirectorConsole::sink() = std::move(m_before);
}

} // namespace quon

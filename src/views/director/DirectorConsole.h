#pragma once

#include <QString>
#include <functional>

namespace quon {

// Where the director's progress lines go: standard output, flushed after every
// line so that a run that ends abruptly has said everything. Tests read them instead.
class DirectorConsole {
public:
    DirectorConsole() = delete;

    using Sink = std::function<void(const QString& line)>;
    static void print(const QString& line);
    // Sends the lines to `sink` until the returned value's scope ends.
    class Capture {
    public:
        explicit Capture(Sink sink);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

    private:
        Sink m_before;
    };

private:
    static Sink& sink();
};

} // namespace quon

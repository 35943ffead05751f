#pragma once

#include <QProcess>
#include <QString>

namespace quon::test {

// An X server of its own for one test (Xvfb). The server picks a free display
// number itself and says which, so tests running side by side never race for
// the same one. Throws when it cannot start.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The value for DISPLAY, such as ":3".
    const QString& name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace quon::test

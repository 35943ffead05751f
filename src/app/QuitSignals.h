#pragma once

#include <QObject>

class QSocketNotifier;

namespace quon {

// SIGTERM and SIGINT (a session ending, Ctrl+C in a terminal) end the program
// the orderly way, so its tabs are saved; the handler itself only writes a byte.
class QuitSignals final : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace quon

#pragma once

#include "model/update/Release.h"
#include "model/update/Report.h"

#include <QList>
#include <QSslCertificate>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <qcoro/qcorotask.h>

class QTimer;

namespace quon::UpdateCheck {

// The longest reply body an exchange reads; a longer one fails it.
constexpr qsizetype largestReply = 64 * 1024;

// How exchanges run. Tests shorten the time and trust their own authority on top
// of the system's store; the program keeps these as they are.
struct ExchangeSettings {
    // Each request's whole time, silence or not: a server dripping one byte at a
    // time never falls silent.
    std::chrono::milliseconds limit {20'000};
    // Shown each request's timer as it starts. Tests start it again once their
    // site holds the request, so that how long the request took to get there
    // has no part in the outcome.
    std::function<void(QTimer&)> limitStarted;
    QList<QSslCertificate> extraAuthorities;
};
ExchangeSettings& exchangeSettings();

// Posts `report` to the website and reads the release from the reply; when any
// of that fails, reads the release from the site's feed instead. Throws
// UpdateError when the feed fails too. Runs on the main thread, with a network
// client of its own that keeps no cookies and no cache.
QCoro::Task<Release> fetch(Report report);

} // namespace quon::UpdateCheck

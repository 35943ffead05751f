#pragma once

#include "core/base/Error.h"

#include <QCoreApplication>

namespace quon::UpdateCheck {

// Why an exchange with the website failed; every kind fails the check the same way.
class UpdateError final : public Error {
    Q_DECLARE_TR_FUNCTIONS(UpdateError)

public:
    enum class Kind {
        status, // an HTTP status outside 200 to 299
        document, // the body is no usable release description
        tooLarge, // the body is longer than the exchange takes
        timedOut, // no whole answer within the exchange's time
        certificate, // the site's certificate is not trusted
        password, // the site or a proxy asked for a password
        network, // the connection failed
    };

    UpdateError(Kind kind, QString detail);

    Kind kind() const { return m_kind; }
    const QString& detail() const { return m_detail; }
    // What the failure alert says after the blank line.
    QString userText() const;

private:
    Kind m_kind;
    QString m_detail;
};

} // namespace quon::UpdateCheck

#include "model/update/UpdateError.h"

namespace quon::UpdateCheck {

UpdateError::UpdateError(Kind kind, QString detail) : Error(detail), m_kind(kind), m_detail(std::move(detail)) { }

QString UpdateError::userText() const
{
    switch (m_kind) {
    case Kind::status:
        //: Why an update check failed; %1 is an HTTP status code such as 404.
        return tr("The website answered with status %1.").arg(m_detail);
    case Kind::document:
        //: Why an update check failed; %1 says what is wrong with the answer.
        return tr("The website's answer is not a release description: %1").arg(m_detail);
    case Kind::tooLarge:
        //: Why an update check failed.
        return tr("The website's answer is longer than 64 KB.");
    case Kind::timedOut:
        //: Why an update check failed.
        return tr("The website didn't answer in time.");
    case Kind::certificate:
        //: Why an update check failed; %1 is the system's reason.
        return tr("The website's certificate is not trusted: %1").arg(m_detail);
    case Kind::password:
        //: Why an update check failed.
        return tr("The website asked for a password.");
    case Kind::network:
        return m_detail;
    }
    return m_detail;
}

} // namespace quon::UpdateCheck

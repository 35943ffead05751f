#include "core/sql/TLSMode.h"

#include <QCoreApplication>

namespace quon::TLSModes {

QString rawValue(TLSMode mode)
{
    switch (mode) {
    case TLSMode::disable:
        return QStringLiteral("disable");
    case TLSMode::prefer:
        return QStringLiteral("prefer");
    case TLSMode::require:
        return QStringLiteral("require");
    case TLSMode::verify:
        return QStringLiteral("verify");
    }
    return {};
}

std::optional<TLSMode> fromRaw(const QString& raw)
{
    for (TLSMode mode : all) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

QString title(TLSMode mode)
{
    switch (mode) {
    case TLSMode::disable:
        //: Encryption of a database connection: none.
        return QCoreApplication::translate("TLSMode", "Off");
    case TLSMode::prefer:
        //: Encryption of a database connection: used when the server offers it.
        return QCoreApplication::translate("TLSMode", "When offered");
    case TLSMode::require:
        //: Encryption of a database connection: required, the certificate not checked.
        return QCoreApplication::translate("TLSMode", "Required");
    case TLSMode::verify:
        //: Encryption of a database connection: required, with a certificate valid for the host.
        return QCoreApplication::translate("TLSMode", "Required, certificate verified");
    }
    return {};
}

} // namespace quon::TLSModes

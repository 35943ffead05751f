#pragma once

#include <QHashFunctions>
#include <QString>
#include <array>
#include <optional>

namespace quon {

// How much encryption a connection insists on.
enum class TLSMode {
    disable, // no TLS: the login travels unencrypted
    prefer, // TLS when the server offers it; the plaintext refusal decides otherwise
    require, // TLS or no connection; the certificate is not checked
    verify, // TLS with a certificate valid for the host
};

namespace TLSModes {

// Every mode, in the order the connection sheet offers them.
inline constexpr std::array<TLSMode, 4> all {TLSMode::disable, TLSMode::prefer, TLSMode::require, TLSMode::verify};

// The stored name: "disable", "prefer", "require", "verify".
QString rawValue(TLSMode mode);
// Exactly one of the stored names.
std::optional<TLSMode> fromRaw(const QString& raw);
// "Off", "When offered", "Required", "Required, certificate verified".
QString title(TLSMode mode);

} // namespace TLSModes

inline size_t qHash(TLSMode mode, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(mode), seed);
}

} // namespace quon

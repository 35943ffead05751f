/*
 * Builds the exception's message from the failure kind and appends the store's own detail after a
 * colon when there is any, keeping both for callers.
 */
#include "core/sql/SecretStoreError.h"

namespace quon {

namespace {

QString describe(SecretStoreError::Kind kind, const QString& detail)
{
    using Kind = SecretStoreError::Kind;
    const char* what = kind == Kind::unavailable ? "password store unavailable"
        : kind == Kind::locked                   ? "password store locked"
                                                 : "stored password unreadable";
    return detail.isEmpty() ? QString::fromLatin1(what) : QString::fromLatin1(what) + u": " + detail;
}

} // namespace

// The base is built first, so describe() reads detail before it is moved into the member.
SecretStoreError::SecretStoreError(Kind kind, QString detail)
    : Error(describe(kind, detail)), m_kind(kind), m_detail(std::move(detail))
{
}

} // namespace quon

#pragma once

#include "model/update/Exchange.h"
#include "model/update/UpdateError.h"

#include <QTest>
#include <optional>
#include <variant>

namespace quon::test {

// A fetch's release or its error.
using Fetched = std::variant<UpdateCheck::Release, UpdateCheck::UpdateError>;

inline QCoro::Task<> fetchInto(UpdateCheck::Report report, std::optional<Fetched>* out)
{
    try {
        *out = co_await UpdateCheck::fetch(report);
    } catch (const UpdateCheck::UpdateError& error) {
        *out = error;
    }
}

// Runs one exchange to its end on this thread's event loop.
inline Fetched fetched(const UpdateCheck::Report& report = {u"1.2.0"_qs, u"en"_qs, {}, {}})
{
    std::optional<Fetched> out;
    fetchInto(report, &out);
    if (!QTest::qWaitFor([&] { return out.has_value(); }, 60'000))
        return UpdateCheck::UpdateError(UpdateCheck::UpdateError::Kind::network, u"the test's wait ran out"_qs);
    return *out;
}

} // namespace quon::test

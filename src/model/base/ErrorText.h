#pragma once

#include "core/base/NamespaceTr.h"
#include "core/ops/OperationControl.h"

#include <QList>
#include <QString>
#include <exception>
#include <optional>

namespace quon {

// The one place that turns an error thrown by the core into the line of text
// a user reads. Keeps no state; any thread may call it.
namespace ErrorText {

QUON_DECLARE_TR_FUNCTIONS(ErrorText)

// Never fails: an error of no family worded here reads as its own description.
QString describe(const std::exception_ptr& error);
QString describe(const std::exception& error);

// The items an operation that ended left out, one line each with the reason
// (the first few, then a count); nothing when none was.
std::optional<QString> leftOut(const QList<OperationControl::Skip>& skips);

} // namespace ErrorText

} // namespace quon

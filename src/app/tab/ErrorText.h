#pragma once

#include <QString>
#include <exception>

namespace quon {

// The one place that turns an error thrown by the core into the line of text
// a user reads. Keeps no state; any thread may call it.
namespace ErrorText {

// Never fails: an error of no family worded here reads as its own description.
QString describe(const std::exception_ptr& error);
QString describe(const std::exception& error);

} // namespace ErrorText

} // namespace quon

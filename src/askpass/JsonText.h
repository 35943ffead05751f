#pragma once

#include <optional>
#include <string>

namespace quon::askpass {

// `text` as a JSON string: quotes, backslashes and control characters
// escaped, and each byte that is not valid UTF-8 replaced by U+FFFD.
std::string jsonString(const std::string& text);

// The "answer" text of a reply object, as UTF-8; none for anything but one
// JSON object whose "answer" is a string.
std::optional<std::string> answerOf(const std::string& reply);

} // namespace quon::askpass

#pragma once

#include <QString>

namespace quon {

// The order of names where no locale may play a part (folder merges, manifests):
// Unicode scalar values of the canonical composed form.
bool plainTextLess(const QString& a, const QString& b);

} // namespace quon

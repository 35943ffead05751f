#pragma once

#include "model/base/AppMode.h"

#include <QString>

namespace quon {

// A command's detail names keys in braces, by a stroke's stored form
// ("{⇧⌘#51}") or as "{⌘}" for the command key alone.
namespace CommandDetail {

// `text` with each key in braces written as the menus of `mode` write it.
QString withKeys(QString text, AppMode mode);

} // namespace CommandDetail

} // namespace quon

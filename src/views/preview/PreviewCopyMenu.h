#pragma once

#include <QString>
#include <optional>

class QMenu;
class QWidget;

namespace quon {

// `menu` (a new one under `parent` when none) with the entry that copies `path` to the
// clipboard after its editing entries, or leading it; once only. Without a path, `menu`
// as it is. The copy shows in the nearest ClipboardCopyHost around `parent`, if any.
QMenu* previewCopyMenu(QMenu* menu, const std::optional<QString>& path, QWidget* parent);

} // namespace quon

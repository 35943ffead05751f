#pragma once

#include <QStringView>

// The copies made for previews of remote or archived files and for putting a
// previewed file on the clipboard. None of them outlives its run.
namespace quon::PreviewScratch {

inline constexpr QStringView previewPrefix = u"quondeck-preview-";
inline constexpr QStringView clipboardPrefix = u"quondeck-clipboard-";

// Removes every preview and clipboard copy that an earlier run left, whatever its age.
void sweepOrphans();

} // namespace quon::PreviewScratch

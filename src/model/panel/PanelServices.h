#pragma once

#include "core/git/GitRunner.h"
#include "core/git/GitTrust.h"
#include "model/panel/FolderSizeSource.h"

namespace quon {

class AppSettings;
class PreviewMemory;

// What a panel measures folders, reads git, settings and preview options through:
// the program's own stores and git unless the tab (or a test) hands it others.
struct PanelServices {
    GitTrust* gitTrust = &GitTrust::shared();
    GitRunner gitRunner;
    SizeScope sizeScope = CacheSizeSource::forPlace;
    AppSettings* settings = nullptr; // none: the program's own
    PreviewMemory* previewMemory = nullptr; // none: the program's own
};

} // namespace quon

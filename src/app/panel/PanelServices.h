#pragma once

#include "app/panel/FolderSizeSource.h"
#include "core/git/GitRunner.h"
#include "core/git/GitTrust.h"

namespace quon {

// What a panel measures folders and reads git through: the program's own
// stores and git unless the tab (or a test) hands it others.
struct PanelServices {
    GitTrust* gitTrust = &GitTrust::shared();
    GitRunner gitRunner;
    SizeScope sizeScope = CacheSizeSource::forPlace;
};

} // namespace quon

#pragma once

#include "model/filelist/FileTable.h"

#include <functional>

namespace quon {

// What a thumbnail grid shows: a panel's rows as a table would show them (its
// entries, revision, cursor request, actions, font and marks) and the edge of
// the pictures.
struct ThumbnailGrid {
    static constexpr int smallest = 48, largest = 320, zoomStep = 16;

    FileTable rows;
    int size = 128; // the picture's edge in points
    // Zooms by this many steps (positive: larger).
    std::function<void(int steps)> zoom = [](int) {};
};

} // namespace quon

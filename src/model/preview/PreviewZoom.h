#pragma once

namespace quon {

// A request to zoom a preview: by steps (positive: larger), to a factor, or back to 1.
struct PreviewZoom {
    enum class Kind { step, set, reset };

    Kind kind = Kind::reset;
    int steps = 0; // step only
    double factor = 1; // set only

    static PreviewZoom step(int steps) { return {Kind::step, steps, 1}; }
    static PreviewZoom set(double factor) { return {Kind::set, 0, factor}; }
    static PreviewZoom reset() { return {}; }

    bool operator==(const PreviewZoom&) const = default;
};

} // namespace quon

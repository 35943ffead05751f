#pragma once

class QWheelEvent;

namespace quon {

// Turns wheel turns into whole zoom steps. A notched wheel gives one step per
// event; a touchpad's pixel deltas add up in `travel` until they make a step.
class WheelZoom {
public:
    // Points of precise travel per step.
    static constexpr double unit = 6;

    // On the vertical axis, else on the horizontal one.
    static int steps(const QWheelEvent& event, double& travel);
    // The same rule on the parts of an event: the vertical delta, whether it is in
    // pixels (precise) and whether it belongs to a momentum phase.
    static int steps(double delta, bool precise, bool momentum, double& travel);
};

} // namespace quon

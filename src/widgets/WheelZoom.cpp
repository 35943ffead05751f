/*
 * Turns wheel events into signed whole zoom steps. The event overload picks the delta and the
 * axis, and the numeric one does the counting. The unspent rest lives in the caller's travel,
 * which must be passed again with the next event.
 */
#include "widgets/WheelZoom.h"

#include <QWheelEvent>
#include <cmath>

namespace quon {

// Reads the axis that moves: some platforms turn a wheel held with Alt sideways.
int WheelZoom::steps(const QWheelEvent& event, double& travel)
{
    const bool precise = !event.pixelDelta().isNull();
    const QPoint turn = precise ? event.pixelDelta() : event.angleDelta();
    return steps(turn.y() != 0 ? turn.y() : turn.x(), precise, event.phase() == Qt::ScrollMomentum, travel);
}

int WheelZoom::steps(double delta, bool precise, bool momentum, double& travel)
{
    if (delta == 0 || momentum)
        return 0;
    if (!precise) {
        travel = 0;
        return delta > 0 ? 1 : -1;
    }
    // A change of direction drops the rest, so turning back does not first have to undo it.
    if ((travel > 0 && delta < 0) || (travel < 0 && delta > 0))
        travel = 0;
    const double total = delta + travel;
    const int whole = int(std::trunc(total / unit));
    // A rest of 4 and a delta of 10 make 14: two steps, and 2 stays. Truncation mirrors this for
    // negative travel, where -14 gives -2 steps and leaves -2.
    travel = total - whole * unit;
    return whole;
}

} // namespace quon

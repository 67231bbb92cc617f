/*
 * Registers the conduct fields of a waypoint for whichever type holds them; as a template it stays
 * in a header, where each holder's description can instantiate it.
 */
#pragma once

#include "creatures/behaviour/missions/waypoints.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

template <class Holder>
void WaypointConduct::DescribeConduct(platform::Type<Holder>& type) {
    type.Fields(FIELD(IsTransitPoint), FIELD(DurationOfStay), FIELD(BehaviourModeTravel), FIELD(BehaviourModePatrol),
                FIELD(BehaviourModeLeisure), FIELD(BehaviourModeRendezvous));
}

}  // namespace Vorn::Creatures::inline Objects

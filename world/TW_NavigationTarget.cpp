// A navigation target made from a waypoint.
#include "world/TW_NavigationTarget.h"

TW_NavigationTarget::TW_NavigationTarget(std::shared_ptr<TW_Waypoint> waypoint) : Waypoint(std::move(waypoint)) {
    if (Waypoint) {
        uid = Waypoint->uid;
        Ident = Waypoint->Ident;
    }
}

// The rescue helicopter's water landing.
#include "vehicles/Aircraft_EH101.h"

#include <cmath>

#include "vehicles/LandingSurface.h"

void Aircraft_EH101::TouchSea(const std::string& name, engine::Collider* c) {
    // Its hull floats: over the open sea it ditches when slow enough. The sea's own collider has no
    // rule of its own and counts as any other surface.
    if (name != LandingSurface::OverOcean) return LandAnywhere(name, c);
    if (Velocita > MaxWaterLandingSpeed || std::fabs(Velocity.y) > MaxVerticalLandingSpeed) return Collisione(name);
    Stato = eAereoState::AMMARAGGIO;
}

// Choosing between the rotor wash's dust and spray.
#include "vehicles/VerticalDustEli.h"

#include "engine/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"

void VerticalDustEli::OnSurface(const engine::RaycastHit& hit) {
    engine::ParticleSystem* ps = particles();
    const engine::SceneObject* surface = hit.sceneObject();
    // A hit without a scene object counts as land. The choice is remade on each hit, so crossing a
    // shore swaps the material.
    const engine::MaterialPtr& look = surface && surface->layer() == kWaterLayer ? spray : dust;
    if (ps && look) ps->material = look;
}

// Showing and hiding a related object with this one.
#include "cockpit/EnableAlso.h"

#include "engine/SceneObject.h"

void EnableAlso::OnEnable() {
    if (engine::SceneObject* o = RelatedGo.get()) o->SetActive(true);
}

void EnableAlso::OnDisable() {
    if (engine::SceneObject* o = RelatedGo.get()) o->SetActive(false);
}

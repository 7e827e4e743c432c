// The hiding light holder.
#include "world/lights/LiteControl.h"

#include "engine/SceneObject.h"

void LiteControl::Awake() { sceneObject().SetActive(false); }

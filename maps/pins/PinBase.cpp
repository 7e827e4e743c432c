// The common pin behaviour.
#include "maps/pins/PinBase.h"

#include "engine/SceneObject.h"
#include "engine/ui/TextMesh.h"
#include "maps/MapManager.h"
#include "maps/MapPin.h"

using namespace engine;

namespace {
// Scales a pin's body with the map's zoom and fills its texts, area and turn from the assigned map
// pin. Update also sets the zoom state, so derived pins call it before reading that. The map pin
// may arrive before or after Start, and both places apply its angle.
void SetText(const Ref<SceneObject>& o, const std::string& text) {
    if (!o) return;
    if (auto* t = o->GetComponent<TextMesh>()) t->SetText(text);
}
}  // namespace

float PinBase::MapSize() {
    MapManager* m = MapManager::ActiveMapManager.get();
    return m ? m->CameraSize() : 1;
}

void PinBase::Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void PinBase::ScaleMain(float scale) {
    if (Main) Main->transform().SetLocalScale(Vec3(scale, scale, 1));
}

void PinBase::Awake() {
    if (Area) {
        if (AreaSize != 0) Area->transform().SetLocalScale(Vec3(AreaSize, AreaSize, 1));
        else Area->SetActive(false);
    }
    // Update is virtual: a derived pin's version runs here too, possibly before a map pin is set.
    Update();
}

void PinBase::Start() {
    if (Main && mapPin) Main->transform().SetLocalEulerAngles(Vec3(0, 0, -mapPin->Angle));
}

void PinBase::Update() {
    const float o = MapSize();
    ScaleMain(o);
    // A smaller camera size is a closer view; the limit itself still counts as detailed.
    zoomDetailed = o <= ZoomDetailLimit;
}

void PinBase::SetMapPin(std::shared_ptr<MapPin> pin) {
    if (pin == mapPin) return;
    mapPin = std::move(pin);
    // A null pin is stored, but the last texts and area stay as they were.
    if (!mapPin) return;
    SetText(Title, mapPin->Title);
    SetText(Description, mapPin->Description);
    if (Area) {
        AreaSize = mapPin->AreaSize;
        // Awake may have hidden the area while its size was 0.
        Area->SetActive(true);
        Area->transform().SetLocalScale(Vec3(1.2f * AreaSize, 1.2f * AreaSize, 1));
    }
    if (Main) Main->transform().SetLocalEulerAngles(Vec3(0, 0, -mapPin->Angle));
}

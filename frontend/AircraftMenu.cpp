// Loading and turning a vehicle strip page's model.
#include "frontend/AircraftMenu.h"

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "frontend/MenuUtils.h"

// Makes a strip page's model once its vehicle is the chosen one: Awake ties the message name to
// loadAircraft, Update notices the choice and schedules that message, and loadAircraft
// instantiates the template. The page turns whether loaded or not.
void AircraftMenu::Awake() { AnswerMessage("loadAircraft", [this] { loadAircraft(); }); }

void AircraftMenu::Update() {
    if (!loaded && Master::Aircraft() == AircraftID) {
        // Set before the delay runs out, so the frames in between schedule no second load.
        loaded = true;
        MenuUtils::StartActivityIndicator();
        Invoke("loadAircraft", kLoadDelay);
    }
    transform().Rotate(engine::Vec3s::up, kTurnRate * engine::Time::deltaTime());
}

void AircraftMenu::loadAircraft() {
    const std::string name = TemplateName(AircraftID);
    engine::Log::Info("AircraftMenu: " + name);
    engine::SceneObject* parent = Container.get();
    if (engine::SceneObject* model = sceneObject().scene().runtime().Instantiate(name, parent ? &parent->transform() : nullptr)) {
        model->transform().SetLocalPosition(engine::Vec3(0));
        model->transform().SetLocalRotation(engine::kIdentity);
    }
    // Outside the if, so the indicator stops even when no model was made.
    MenuUtils::StopActivityIndicator();
}

// The jets' control layouts.
#include "cockpit/ControlLayouts.h"

#include <memory>

#include "cockpit/ControlPanelManager.h"
#include "cockpit/InputKeys.h"
#include "cockpit/InputManager.h"
#include "cockpit/JoyBinder.h"
#include "cockpit/bindings/GUI_BrakeSlider_Wgt.h"
#include "cockpit/bindings/GUI_Dock_Wgt.h"
#include "cockpit/bindings/GUI_FlapsSlider_Wgt.h"
#include "cockpit/bindings/GUI_Gear_Wgt.h"
#include "cockpit/bindings/GUI_Radar_Wgt.h"
#include "cockpit/bindings/GUI_ThrottleShipSlider_Wgt.h"
#include "cockpit/bindings/GUI_ThrottleSlider_Wgt.h"
#include "cockpit/bindings/GUI_Vertical_Wgt.h"
#include "cockpit/controls/SingleControlManager_Button.h"
#include "cockpit/controls/SingleControlManager_Slider.h"
#include "cockpit/controls/SingleControlManager_SwitchGear.h"
#include "cockpit/controls/SingleControlManager_SwitchVertical.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using engine::Vec2;

namespace {
engine::AtlasPtr ControlAtlas() {
    static engine::AtlasPtr atlas = [] {
        engine::AtlasPtr a = engine::Atlas::Load("ui/controls");
        return a ? a : engine::Atlas::Default();
    }();
    return atlas;
}

// The sprite of the control atlas, or a plain shape of the default atlas where it lacks it.
engine::Sprite& AddSprite(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 size,
                          Vec2 position = Vec2(0)) {
    SceneObject& o = parent.CreateChild(name);
    auto& s = o.AddComponent<engine::Sprite>();
    engine::AtlasPtr atlas = ControlAtlas();
    if (atlas->Has(sprite)) {
        s.SetAtlas(atlas);
        s.SetSprite(sprite);
    } else {
        s.SetAtlas(engine::Atlas::Default());
        s.SetSprite("button");
        s.SetType(engine::SpriteType::Sliced);
    }
    s.size = size;
    s.position = position;
    return s;
}

// A lever: the track is the bound widget; the thumb carries the highlight arrows.
template <class Binding>
SceneObject& AddLever(SceneObject& root, const std::string& name, Side side, Vec2 offset, float height, float start) {
    constexpr Vec2 kTrack(60, 240);
    SceneObject& o = root.CreateChild(name);
    auto& w = o.AddComponent<engine::Widget>();
    w.size = kTrack;
    AddSprite(o, "Background", "track", kTrack);
    auto& fg = AddSprite(o, "Foreground", "track_fill", kTrack);
    auto& thumb = AddSprite(o, "Thumb", "thumb", Vec2(90, 44));
    AddSprite(thumb.sceneObject(), "up", "arrow_up", Vec2(40, 40), Vec2(0, 50));
    AddSprite(thumb.sceneObject(), "down", "arrow_down", Vec2(40, 40), Vec2(0, -50));
    auto& slider = o.AddComponent<engine::Slider>();
    slider.direction = engine::Slider::Direction::BottomToTop;
    slider.thumb.Reset(&thumb);
    slider.foreground.Reset(&fg);
    slider.SetValue(start);
    auto& control = o.AddComponent<SingleControlManager_Slider>();
    control.side = side;
    control.phonePosition = control.tabletPosition = offset;
    control.phoneHeight = height;
    control.tabletHeight = height * 0.8f;  // a mouse needs less than a thumb
    o.AddComponent<Binding>();
    return o;
}

// The switch's own sound: the click of a flipped switch, and of a refused one.
void AddClick(SceneObject& o) {
    engine::AudioClipPtr click = engine::AudioClip::Load("ui/control_click");  // decoded once, then cached
    if (click) o.AddComponent<engine::AudioSource>().clip = click;
}

template <class Kind>
Kind& AddSwitch(SceneObject& root, const std::string& name, Side side, Vec2 offset, const char* off, const char* on) {
    constexpr Vec2 kFace(100, 100);
    SceneObject& o = root.CreateChild(name);
    o.AddComponent<engine::Widget>().size = kFace;
    AddSprite(o, "Background", off, kFace).hitArea = true;
    AddSprite(o, "Checkmark", on, kFace).hitArea = true;
    AddClick(o);
    auto& control = o.AddComponent<Kind>();
    control.side = side;
    control.phonePosition = control.tabletPosition = offset;
    control.phoneHeight = 0.16f;
    control.tabletHeight = 0.13f;
    return control;
}

void AddGear(SceneObject& root, Vec2 offset) {
    auto& gear = AddSwitch<SingleControlManager_SwitchGear>(root, "Gear", Side::BottomRight, offset, "gear_up", "gear_down");
    SceneObject& o = gear.sceneObject();
    AddSprite(o, "gearEvidence", "frame", Vec2(120, 120)).sceneObject().SetActive(false);
    AddSprite(o, "speedEvidence", "warning", Vec2(100, 30), Vec2(0, 70)).sceneObject().SetActive(false);
    AddSprite(o, "GearMoving", "light_amber", Vec2(24, 24), Vec2(-40, 62)).sceneObject().SetActive(false);
    AddSprite(o, "GearDown", "light_green", Vec2(24, 24), Vec2(40, 62)).sceneObject().SetActive(false);
    AddSprite(o, "clickGear", "finger_up", Vec2(192, 192)).sceneObject().SetActive(false);
    o.AddComponent<GUI_Gear_Wgt>();
}

void AddRadar(SceneObject& root, Vec2 offset) {
    SceneObject& o = root.CreateChild("Radar");
    o.AddComponent<engine::Widget>().size = Vec2(100, 100);
    auto& bg = AddSprite(o, "Background", "radar", Vec2(100, 100));
    auto& button = bg.sceneObject().AddComponent<engine::Button>();
    button.onClick.Subscribe([] { ControlPanelManager::RadarClick(); });
    AddSprite(o, "clickRadar", "finger_up", Vec2(192, 192)).sceneObject().SetActive(false);
    auto& control = o.AddComponent<SingleControlManager_Button>();
    control.side = Side::TopRight;
    control.phonePosition = control.tabletPosition = offset;
    control.phoneHeight = 0.14f;
    control.tabletHeight = 0.11f;
    o.AddComponent<GUI_Radar_Wgt>();
}

// The frame the head-up mini map draws in (the map itself belongs to the level's map rig).
void AddMiniMap(SceneObject& root, Vec2 offset) {
    SceneObject& o = root.CreateChild("MiniMap");
    o.AddComponent<engine::Widget>().size = Vec2(100, 100);
    AddSprite(o, "Background", "frame", Vec2(100, 100));
    auto& control = o.AddComponent<SingleControlManager>();
    control.side = Side::TopLeft;
    control.phonePosition = control.tabletPosition = offset;
    control.phoneHeight = 0.24f;
    control.tabletHeight = 0.2f;
}

// Both layouts: the throttle on the left, the flaps beside it, gear and radar on the right.
void AddCommon(SceneObject& root) {
    root.AddComponent<engine::Widget>().size = Vec2(0);
    AddLever<GUI_ThrottleSlider_Wgt>(root, "Throttle", Side::BottomLeft, Vec2(60, 150), 0.4f, 0);
    AddLever<GUI_FlapsSlider_Wgt>(root, "Flaps", Side::BottomLeft, Vec2(170, 150), 0.3f, 1);
    AddGear(root, Vec2(-70, 70));
    AddRadar(root, Vec2(-70, -70));
    AddMiniMap(root, Vec2(110, -110));
}

// The keys and the controller work the same levers: a new layout binds the stored keys afresh,
// so a key changed on the options page counts from the next flight.
void AddKeysAndJoyBinder(SceneObject& root) {
    InputKeys::Load();
    root.AddComponent<JoyBinder>().JoyMappings = JoyBinder::DefaultMappings(root);
}
}  // namespace

void ControlLayouts::BuildEasy(SceneObject& root) {
    AddCommon(root);
    // The nozzle lever, so a vectored-thrust jet can hover and land on a deck in this layout too.
    AddLever<GUI_Vertical_Wgt>(root, "Vertical", Side::BottomRight, Vec2(-200, 180), 0.3f, 1);
    AddKeysAndJoyBinder(root);
}

void ControlLayouts::BuildSim(SceneObject& root) {
    AddCommon(root);
    AddLever<GUI_BrakeSlider_Wgt>(root, "Brake", Side::BottomLeft, Vec2(280, 150), 0.25f, 0);
    AddLever<GUI_Vertical_Wgt>(root, "Vertical", Side::BottomRight, Vec2(-200, 180), 0.3f, 1);
    AddSwitch<SingleControlManager_SwitchVertical>(root, "VerticalSwitch", Side::BottomRight, Vec2(-70, 200),
                                                   "switch_off", "switch_on");
    AddKeysAndJoyBinder(root);
}

void ControlLayouts::BuildShip(SceneObject& root) {
    root.AddComponent<engine::Widget>().size = Vec2(0);
    // The middle of the lever is stop: the ship starts with its engines stopped.
    AddLever<GUI_ThrottleShipSlider_Wgt>(root, "Throttle", Side::BottomLeft, Vec2(60, 150), 0.4f, 0.5f);
    AddRadar(root, Vec2(-70, -70));
    AddKeysAndJoyBinder(root);
}

void ControlLayouts::BuildHelicopter(SceneObject& root) {
    root.AddComponent<engine::Widget>().size = Vec2(0);
    // The collective on the throttle lever, from flat pitch (the rotor just turning) up.
    AddLever<GUI_ThrottleSlider_Wgt>(root, "Throttle", Side::BottomLeft, Vec2(60, 150), 0.4f, 0);
    AddRadar(root, Vec2(-70, -70));
    // The action button (water, store) that a mission shows when the helicopter carries one.
    SceneObject& action = root.CreateChild("Dock");
    action.AddComponent<engine::Widget>().size = Vec2(100, 100);
    auto& face = AddSprite(action, "Background", "action", Vec2(100, 100));
    face.sceneObject().AddComponent<engine::Button>().onClick.Subscribe([] { ControlPanelManager::BambiBucketClick(); });
    auto& control = action.AddComponent<SingleControlManager_Button>();
    control.side = Side::BottomRight;
    control.phonePosition = control.tabletPosition = Vec2(-70, 70);
    control.phoneHeight = 0.14f;
    control.tabletHeight = 0.11f;
    action.AddComponent<GUI_Dock_Wgt>();  // the brake key presses it: a helicopter has no brake
    action.SetActive(false);
    AddKeysAndJoyBinder(root);
}

void ControlLayouts::Register() {
    engine::Templates::Register("Controls/aircraft/Controls0", BuildEasy);
    engine::Templates::Register("Controls/aircraft/Controls1", BuildSim);
    engine::Templates::Register("Controls/helicopter/Controls0", BuildHelicopter);
    engine::Templates::Register("Controls/helicopter/Controls1", BuildHelicopter);
    engine::Templates::Register("Controls/ship/Controls0", BuildShip);
    engine::Templates::Register("Controls/ship/Controls1", BuildShip);
}

// What a level scene and the menu scene hold, and the bootstrap template.
#include "core/LevelScenes.h"

#include "cockpit/ControlLayouts.h"
#include "cockpit/InstrumentLayouts.h"

#include "cockpit/CameraSmooth.h"
#include "cockpit/CameraTouch.h"
#include "cockpit/ControlPanelManager.h"
#include "cockpit/GUIMessage.h"
#include "cockpit/InputManager.h"
#include "cockpit/RotateAR2.h"
#include "core/AudioRadio.h"
#include "core/Manager.h"
#include "core/StateManager.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Ui.h"
#include "frontend/LevelPages.h"
#include "frontend/MenuPages.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuMusic.h"
#include "frontend/MenuView.h"
#include "frontend/MenuViewInGame.h"
#include "frontend/MenuViewLoadingTerrain.h"
#include "frontend/MenuViewReplay.h"
#include "frontend/VehicleMenuTemplates.h"
#include "frontend/showroom/ShowroomScene.h"
#include "frontend/PrivacyPanelScript.h"
#include "frontend/RemoteConfig.h"
#include "missions/Gate.h"
#include "missions/AntiSom.h"
#include "missions/E767.h"
#include "missions/FlyingRect.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/ChallengeTemplates.h"
#include "world/Harbours.h"
#include "missions/ReplayCamera.h"
#include "missions/CameraGroupReplayController.h"
#include "missions/ReplayCameraDynamic.h"
#include "missions/ReplayCameraLookAt.h"
#include "missions/ReplayCameraSide.h"
#include "missions/ReplayCameraUp.h"
#include "missions/ReplayCameraZoom.h"
#include "missions/ScriptedFlyBy.h"
#include "missions/TSequencer.h"
#include "missions/TSequencerManager.h"
#include "missions/TrafficTemplates.h"
#include "missions/levels/Level_catania06.h"
#include "missions/levels/Level_catania07.h"
#include "missions/levels/Level_catania08.h"
#include "missions/levels/Level_catania08a.h"
#include "missions/levels/Level_taranto01.h"
#include "missions/levels/Level_taranto02.h"
#include "missions/levels/Level_taranto02a.h"
#include "missions/levels/Level_taranto03.h"
#include "missions/levels/Level_taranto03a.h"
#include "missions/levels/Level_taranto04.h"
#include "missions/levels/Level_taranto04a.h"
#include "missions/levels/Level_taranto05.h"
#include "missions/levels/Level_taranto05a.h"
#include "missions/levels/Level_taranto06.h"
#include "missions/levels/Level_taranto07.h"
#include "missions/levels/Level_taranto08.h"
#include "missions/levels/Level_laspezia01.h"
#include "missions/levels/Level_laspezia02.h"
#include "missions/levels/Level_laspezia02a.h"
#include "missions/levels/Level_laspezia03.h"
#include "missions/levels/Level_laspezia03a.h"
#include "missions/levels/Level_laspezia04a.h"
#include "missions/levels/Level_laspezia05.h"
#include "missions/levels/Level_laspezia05a.h"
#include "missions/levels/Level_catania01.h"
#include "missions/levels/Level_catania02.h"
#include "missions/levels/Level_catania02a.h"
#include "missions/levels/Level_catania03.h"
#include "missions/levels/Level_catania03a.h"
#include "missions/levels/Level_laspezia04.h"
#include "missions/levels/Level_laspezia06.h"
#include "missions/levels/Level_laspezia07.h"
#include "missions/levels/Level_laspezia08.h"
#include "missions/levels/Level_laspezia08a.h"
#include "missions/levels/Level_catania04.h"
#include "missions/levels/Level_catania04a.h"
#include "missions/levels/Level_catania05.h"
#include "missions/levels/Level_catania05a.h"
#include "vehicles/NightVision.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_RemoteMeteo.h"
#include "world/TW_WeatherSet.h"
#include "world/TW_WorldManager.h"

using namespace engine;

namespace {

// The pages a level scene switches between.
void AddLevelPages(SceneObject& ui) { LevelPages::Build(ui); }

// Builds a cutscene holder: the manager sits on the named object, the sequencer on a child. The
// whole branch is left inactive, so the child is off with its parent until something activates the
// holder. endName is passed on as plain text and is not checked here.
SceneObject& AddSequence(SceneObject& root, const char* name, const char* endName) {
    SceneObject& seq = root.CreateChild(name);
    seq.AddComponent<TSequencerManager>().m_EventEndName = endName;
    seq.CreateChild("Sequencer").AddComponent<TSequencer>();
    seq.SetActive(false);
    return seq;
}

// A message bar on the UI root: a dark background, the typed label and the shrinking time bar
// under it, with the typing clicks; `y` is its height from the screen's top (or, negative, from
// the bottom).
GUIMessage& AddMessageBar(SceneObject& uiRoot, const char* name, float y) {
    SceneObject& bar = uiRoot.CreateChild(name);
    auto& frame = bar.AddComponent<engine::Widget>();
    // The frame is 30 units wider than the label and the time bar, which both use the full bar
    // width. A change to kFullBarWidth therefore moves all three together.
    frame.size = Vec2(GUIMessage::kFullBarWidth + 30, 74);
    // The sign of y picks the screen edge, and zero counts as the top. For example 90 gives edge 1
    // and position -90, which is below the top; -60 gives edge 0 and position +60, which is above
    // the bottom. Negating y makes the offset point into the screen in both cases.
    const float edge = y >= 0 ? 1.0f : 0.0f;
    frame.SetAnchors(Vec2(0.5f, edge), Vec2(0.5f, edge));
    frame.position = Vec2(0, -y);
    auto& background = bar.CreateChild("Background").AddComponent<engine::Sprite>();
    background.SetSprite("panel");
    background.SetType(engine::SpriteType::Sliced);
    background.Stretch();
    background.selfColor = engine::Color(0.06f, 0.09f, 0.13f, 0.8f);
    auto& label = bar.CreateChild("Label").AddComponent<engine::Label>();
    label.size = Vec2(GUIMessage::kFullBarWidth, 56);
    label.position = Vec2(0, 5);
    label.SetFontSize(18);
    // The label and the time bar take depth 1 while the background keeps its default, which keeps
    // them apart in the drawing order although all three overlap.
    label.depth = 1;
    auto& time = bar.CreateChild("Bar").AddComponent<engine::Sprite>();
    time.size = Vec2(GUIMessage::kFullBarWidth, 3);
    time.SetAnchors(Vec2(0.5f, 0), Vec2(0.5f, 0));
    // Anchor and pivot are both at the bottom centre, so the bar's lower edge is 6 units above the
    // frame's bottom and, being 3 high, it ends at 9. The centred pivot also keeps it in the
    // middle when its width changes.
    time.pivot = Vec2(0.5f, 0);
    time.position = Vec2(0, 6);
    time.color = engine::Color(0.45f, 0.85f, 1, 1);
    time.depth = 1;
    GUIMessage& msg = bar.AddComponent<GUIMessage>();
    // The message component gets its parts by reference here instead of looking them up: the
    // background and time bar as scene objects, because they are kept as such, and the label as
    // the widget itself.
    msg.Background.Reset(&background.sceneObject());
    msg.Bar.Reset(&time.sceneObject());
    msg.LabelWidget.Reset(&label);
    // The click sound is optional. If the clip can't be loaded, the bar gets no audio source at
    // all, so code that plays the typing sound must cope with a bar that has none.
    if (engine::AudioClipPtr click = engine::AudioClip::Load("ui/control_click")) {
        auto& sound = bar.AddComponent<engine::AudioSource>();
        sound.clip = click;
        // The clip is a short click, so it loops to cover a text of any length and has to be
        // stopped when the typing ends.
        sound.loop = true;
    }
    // The bar is switched off only after all its parts are wired. The returned reference stays
    // valid, since the inactive object still owns the component.
    bar.SetActive(false);
    return msg;
}

// One replay camera of the scene, off until the replay layer chooses it.
template <class Kind>
Kind& PlaceReplayCamera(SceneObject& root, const char* name, const Vec3& at, bool important, bool always) {
    SceneObject& o = root.CreateChild(name);
    o.transform().SetPosition(at);
    auto& cam = o.AddComponent<Kind>();
    cam.Important = important;
    cam.AlwaysInclude = always;
    cam.ReplayCameraName = name;
    // Only the component is disabled. The object itself stays active, so enabling the component is
    // enough to bring the camera into use.
    cam.SetEnabled(false);
    return cam;
}

// Replay cameras around the scenario's airport at the scene origin: one by the tower that a
// replay starts with and one at the threshold, both turning after the vehicle, a long lens at the
// far runway end, one beside and one above the vehicle wherever it is, and roving ones that
// follow the vehicle anywhere or near the airport. The replay layer enables them one at a time.
void AddReplayCameras(Scene& scene) {
    SceneObject& root = scene.CreateObject("ReplayCameras");
    // This is the only camera placed with important set to true; the other placements all pass
    // false.
    PlaceReplayCamera<ReplayCameraLookAt>(root, "Tower", Vec3(120, 30, 400), true, false);
    PlaceReplayCamera<ReplayCameraLookAt>(root, "Runway Threshold", Vec3(-60, 8, -150), false, false);
    PlaceReplayCamera<ReplayCameraZoom>(root, "Runway End", Vec3(60, 12, 2600), false, false);
    // The side and top cameras take their place from the vehicle, so the zero position is just a
    // starting value. AlwaysInclude is true because they are not tied to the airport.
    PlaceReplayCamera<ReplayCameraSide>(root, "Beside", Vec3(0), false, true);
    PlaceReplayCamera<ReplayCameraUp>(root, "Above", Vec3(0), false, true).AboveVehicle = true;
    // Two roving cameras: one offered wherever the vehicle is, one only near the airport.
    for (bool everywhere : {true, false}) {
        // The two passes differ in object name and in AlwaysInclude: the first makes "Cinema" with
        // true, the second "Cinema Airport" with false. Both start from the same point.
        auto& cam = PlaceReplayCamera<ReplayCameraDynamic>(root, everywhere ? "Cinema" : "Cinema Airport",
                                                           Vec3(0, 200, 1000), false, everywhere);
        // Placement has just set this to the object's name, so the second camera would be called
        // "Cinema Airport". Overwriting it gives both the same ReplayCameraName, while their scene
        // objects remain distinguishable.
        cam.ReplayCameraName = "Cinema";
        cam.CameraHolder.Reset(&cam.sceneObject().CreateChild("Holder"));
    }
}

// Fills the root of the "Menu/Manager" template. Every object made here is a child of that root,
// and the Manager component holds references to them, so they share the root's lifetime within the
// scene.
void BuildManager(SceneObject& root) {
    Manager& m = root.AddComponent<Manager>();
    SceneObject& uiRoot = root.CreateChild("UIRoot");
    uiRoot.AddComponent<engine::UiRoot>();  // the control layouts' touches and drawing
    m.UIRoot.Reset(&uiRoot);
    // Step messages under the readout bar at the top; intro and final texts at the bottom.
    m.GUIMessage.Reset(&AddMessageBar(uiRoot, "GUIMessage", 90).sceneObject());
    // The footer is stored as the GUIMessage component, while the upper bar is stored as its scene
    // object, hence the different arguments to Reset. The negative height puts the footer at the
    // bottom edge.
    m.FooterMessage.Reset(&AddMessageBar(uiRoot, "FooterMessage", -60));
    SceneObject& target = root.CreateChild("TargetCamera");
    target.AddComponent<Camera>();
    // The scene already has MainCamera, so this second camera stays inactive until it is wanted.
    target.SetActive(false);
    m.TargetCamera.Reset(&target);
    // The end names are spelled exactly like Level::SequenceEnded and Level::FinalSequenceEnded.
    // They are strings, so the compiler will not notice if one of those methods is renamed; change
    // both places together.
    m.introSequence.Reset(&AddSequence(root, "IntroSequence", "SequenceEnded"));
    m.finalSequence.Reset(&AddSequence(root, "FinalSequence", "FinalSequenceEnded"));
    // Jets and helicopters; the three ships; the boat close to the water.
    m.cameraSettings[0] = CameraSetting{0.5f, 30000, 0xFFFFFFFFu, 150, 20, 1};
    // The values are given by position, so a change to the field order in CameraSetting has to be
    // repeated in all three entries.
    m.cameraSettings[1] = CameraSetting{1, 20000, 0xFFFFFFFFu, 300, 50, 2};
    m.cameraSettings[2] = CameraSetting{0.3f, 10000, 0xFFFFFFFFu, 80, 10, 0.5f};
}

void BuildMusic(SceneObject& root) { root.AddComponent<MenuMusic>().AudioClips = MenuMusic::GameClips(); }

// The daily weather-report download runs from whichever scene starts first.
void AddRemoteMeteo(Scene& scene) { scene.CreateObject("RemoteMeteo").AddComponent<TW_RemoteMeteo>(); }

// The boot scene gets only its page. The weather-report download is added by the menu and level
// builders instead.
void BuildBootScene(Scene& scene) { MenuPages::BuildBoot(scene.CreateObject("UI")); }

void BuildMenuScene(Scene& scene) {
    MenuPages::Build(scene.CreateObject("UI"));
    AddRemoteMeteo(scene);
    scene.CreateObject("RemoteConfig").AddComponent<RemoteConfig>();
}

void BuildPrivacyScene(Scene& scene) { PrivacyPanelScript::BuildScene(scene, kBootSceneName); }

}  // namespace

// Every name in kLevelSceneNames is built by this one function, which does not branch on the
// scene's name. The order runs from cameras and interface through world, navigation and weather to
// the manager, and the manager must stay at the end because the level it creates relies on the
// earlier objects.
void BuildLevelScene(Scene& scene) {
    SceneObject& group = scene.CreateObject("CameraGroup");
    group.AddComponent<CameraSmooth>();
    group.AddComponent<CameraTouch>();
    // Added but switched off, so the camera group starts with CameraSmooth and CameraTouch at work
    // and this one waits to be enabled.
    group.AddComponent<RotateAR2>().SetEnabled(false);
    group.AddComponent<CameraGroupReplayController>();
    SceneObject& main = group.CreateChild("MainCamera");
    main.SetTag("MainCamera");
    main.AddComponent<Camera>();
    NightVision::AddTo(main);
    scene.CreateObject("GUI").CreateChild("AudioRadio").AddComponent<AudioRadio>();
    scene.CreateObject("InputManager").AddComponent<InputManager>();
    SceneObject& ui = scene.CreateObject("UI");
    ui.AddComponent<MenuMaster>();
    AddLevelPages(ui);
    SceneObject& panel = ui.CreateChild("ControlPanel");
    // These named holders are created first, so they already exist when BuildPanel receives the
    // panel and when ControlPanelManager is added to it.
    for (const char* name : {"HUD", "HUDLevels", "HUDNumbers", "Radar", "Dock"}) panel.CreateChild(name);
    InstrumentLayouts::BuildPanel(panel);
    panel.AddComponent<ControlPanelManager>();
    // The target marks hang under the UI root beside the control panel, not inside it, so
    // deactivating the panel leaves them as they are.
    InstrumentLayouts::BuildTargetMarks(ui.CreateChild("TargetMarks"));
    scene.CreateObject("StateManager").AddComponent<StateManager>();
    TW_WorldManager::CreateWorld(scene);
    TW_NavigationManager::CreateInScene(scene);
    TW_WeatherSet::CreateInScene(scene);  // before the level, which loads its weather at creation
    AddReplayCameras(scene);
    AddRemoteMeteo(scene);
    // Last: its creation hook creates the level, which finds everything above.
    scene.runtime().Instantiate("Menu/Manager");
}

// Must run before a level scene is loaded: BuildLevelScene instantiates a template by name, and
// the scenes themselves are found by the names registered at the end. Builders are handed over as
// functions here and are not called.
void RegisterLevelScenes() {
    // This text must match the one BuildLevelScene passes to Instantiate, as the two are linked
    // only by spelling.
    Templates::Register("Menu/Manager", BuildManager);
    ControlLayouts::Register();
    InstrumentLayouts::Register();
    Templates::Register(MenuMaster::kMusicTemplate, BuildMusic);
    LevelPages::RegisterTemplates();
    VehicleMenuTemplates::Register();
    TW_WorldManager::RegisterTemplates();
    Gate::RegisterTemplate();
    E767::RegisterTemplate();
    FlyingRect::RegisterTemplate();
    TrafficTemplates::Register();
    AntiSom::RegisterTemplates();
    Harbours::RegisterTemplates();
    ScriptedFlyBy::RegisterTemplates();
    ExerciseTemplates::Register();
    ChallengeTemplates::Register();
    // Each level class registers its own template, and the variants ending in "a" are separate
    // classes with their own line. A new level needs its include and a line here. The list is not
    // in numeric order (laspezia04 follows catania03a), so search by name before adding one.
    Level_catania06::RegisterTemplate();
    Level_catania07::RegisterTemplate();
    Level_catania08::RegisterTemplate();
    Level_catania08a::RegisterTemplate();
    Level_taranto01::RegisterTemplate();
    Level_taranto02::RegisterTemplate();
    Level_taranto02a::RegisterTemplate();
    Level_taranto03::RegisterTemplate();
    Level_taranto03a::RegisterTemplate();
    Level_taranto04::RegisterTemplate();
    Level_taranto04a::RegisterTemplate();
    Level_taranto05::RegisterTemplate();
    Level_taranto05a::RegisterTemplate();
    Level_taranto06::RegisterTemplate();
    Level_taranto07::RegisterTemplate();
    Level_taranto08::RegisterTemplate();
    Level_laspezia01::RegisterTemplate();
    Level_laspezia02::RegisterTemplate();
    Level_laspezia02a::RegisterTemplate();
    Level_laspezia03::RegisterTemplate();
    Level_laspezia03a::RegisterTemplate();
    Level_laspezia04a::RegisterTemplate();
    Level_laspezia05::RegisterTemplate();
    Level_laspezia05a::RegisterTemplate();
    Level_catania01::RegisterTemplate();
    Level_catania02::RegisterTemplate();
    Level_catania02a::RegisterTemplate();
    Level_catania03::RegisterTemplate();
    Level_catania03a::RegisterTemplate();
    Level_laspezia04::RegisterTemplate();
    Level_laspezia06::RegisterTemplate();
    Level_laspezia07::RegisterTemplate();
    Level_laspezia08::RegisterTemplate();
    Level_laspezia08a::RegisterTemplate();
    Level_catania04::RegisterTemplate();
    Level_catania04a::RegisterTemplate();
    Level_catania05::RegisterTemplate();
    Level_catania05a::RegisterTemplate();
    // All level scenes share one builder, so a further scene name needs only an entry in
    // kLevelSceneNames, with no new line here.
    for (const char* name : kLevelSceneNames) Scenes::Register(name, BuildLevelScene);
    Scenes::Register(kMenuSceneName, BuildMenuScene);
    Scenes::Register(kBootSceneName, BuildBootScene);
    ShowroomScene::Register();
    Scenes::Register(kPrivacySceneName, BuildPrivacyScene);
}

// The vehicle showroom: each vehicle's hangar model under `Canvas_3D`, a camera gliding along
// the model's camera moves picked at random with a fade at each end, orbiting by drag, feature
// marks that open a 3-D text panel and move their part, and two menu columns (vehicles on the
// right, features on the left) that slide away a few seconds after they were last wanted.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "frontend/showroom/PresentationElement.h"

class AircraftPresentationPanel;
class RotateHangar;
class UILabelWriter;

namespace engine {
class Camera;
class Random;
class Sprite;
class TextMesh;
class Widget;
}  // namespace engine

class AircraftPresentation : public engine::Behaviour {
public:
    static constexpr const char* aircraftFormat = "[b]{0}";
    static constexpr float kMenuShowTime = 5;        // s the menu stays after it was wanted
    static constexpr float kMenuFeatureTime = 0.25f;  // s after a feature tap
    static constexpr float kFadeRate = 2;            // fade-out per real second
    static constexpr float kColumnRate = 2;          // column slide per second

    std::vector<PresentationElement> aircrafts;
    engine::Ref<RotateHangar> rotateHangar;
    engine::Ref<engine::SceneObject> Canvas_3D;
    float DefaultDuration = 8;
    engine::Ref<engine::Sprite> fader;
    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::Camera> uiCamera;  // draws the 3-D canvas; its field of view follows targetCamera's
    engine::Ref<engine::SceneObject> center;
    engine::Ref<AircraftPresentationPanel> panel;
    engine::Ref<engine::TextMesh> textTitle, textDescription;
    engine::Ref<UILabelWriter> title;
    engine::Ref<engine::SceneObject> AircraftButtonReference, FeatureButtonReference;
    engine::Ref<engine::Widget> RightAnchor, LeftAnchor;
    engine::Ref<engine::Widget> Vignette;
    engine::Ref<engine::SceneObject> FullScreenButton, ShowMenuButton;
    std::string homeMenu;
    int position1 = 400, position2 = -100;
    // The vehicle shown first (a hangar page opens the showroom on its family).
    static inline int StartAircraft = 0;

    // Run-time state.
    std::vector<engine::Ref<AircraftPresentationSet>> sets;
    engine::Ref<AircraftPresentationTarget> currentTarget;
    int currentSet = 0, prevSet = -1;
    float currentStep = 0, stepDuration = 8;
    bool fullScreen = false;
    int currentAircraft = 0, nextAircraft = -1;
    double closingTargetTime = 0;
    bool customMoving = false;
    double nextHide = 0;
    float currentLeft = 1, currentRight = 1;

    AircraftPresentation();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Button handlers.
    void ShowMenu();
    void FullScreen();
    void GoHome();
    void ChangeAircraft(int index);
    void TargetClicked(AircraftPresentationTarget& target);

    void NewSet();
    void NullTargetView();
    void CloseTarget();
    void CustomRotation(const engine::Vec3& delta);

    // The next camera move among `count`: never the current one nor the one before while another
    // is left, so a model with fewer than three moves still gets one (a repeat at worst).
    static int PickSet(int count, int current, int previous, engine::Random& random);
    // The camera's elevation above the horizontal plane through the scene origin, 0..90 degrees.
    static float Elevation(const engine::Vec3& cameraPosition);

    float faderAlpha() const;
    void SetFaderAlpha(float a);
    bool closingTarget() const { return closingTarget_; }
    void SetClosingTarget(bool on);
    void SetRightPos(float v);
    void SetLeftPos(float v);

private:
    void Load();
    void Unload();
    void ShowElement(int index, bool on);
    void OrbitStep(float dt);
    void FeatureView(float dt);
    void CameraMove(float dt);
    void FadeAndMenu(float dt);
    void FollowFieldOfView();
    // The columns' anchors where currentLeft and currentRight put them.
    void PlaceColumns();
    void PickMarkUnderClick();

    bool closingTarget_ = false;
    engine::Vec2 pressAt_{-1};
};

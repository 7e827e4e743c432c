// The privacy scene's consent panel: once the remote configuration has been fetched (or
// there was nothing to fetch) it shows the privacy terms when the configuration asks for them
// and the player has not accepted this version, else it goes on to the next scene.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Label;
class Scene;
}  // namespace engine
class RemoteConfigScript;

class PrivacyPanelScript : public engine::Behaviour {
public:
    static constexpr const char* kAcceptedKey = "PRIVACY_VER";
    static constexpr const char* kDefaultLink = "https://ondavar.example/privacy";

    engine::Ref<RemoteConfigScript> remoteConfigScript;
    engine::Ref<engine::Label> titleText, messageText, linkText;
    engine::Ref<engine::Button> linkButton;
    engine::Ref<engine::Label> acceptText;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::SceneObject> verticalLayoutGroup;
    std::string nextSceneName;

    // The privacy scene: the fetcher and the hidden panel, then the scene `next`.
    static PrivacyPanelScript& BuildScene(engine::Scene& scene, const std::string& next);

    void Awake() override;
    void OnDestroy() override;
    // Listens for the fetcher's end (the scene's builder calls it once both exist).
    void Connect(RemoteConfigScript& fetcher);
    void Update() override;

    void CheckPrivacyUpdate();
    void GoToPrivacyLink();
    void AcceptPrivacyConditions();
    void LoadNextScene();

    // The code of the privacy texts for a localisation language ("english" EN ...).
    static std::string LanguageCode(const std::string& language);
    // Whether the player must see the terms: shown on, and this version not accepted. An empty
    // version counts once accepted, so the panel does not come back at every start.
    static bool ConsentNeeded();

private:
    engine::Event<>::Token token_{};
};

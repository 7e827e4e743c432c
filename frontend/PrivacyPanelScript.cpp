// The consent panel and the privacy scene.
#include "frontend/PrivacyPanelScript.h"

#include <cctype>

#include "core/Master.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "frontend/LinkOpener.h"
#include "frontend/MenuUtils.h"
#include "frontend/PageKit.h"
#include "frontend/RemoteConfigScript.h"

using namespace engine;
using namespace PageKit;

namespace {

// Builds the consent scene and decides whether the player has to stop at it. The panel starts
// hidden; when the fetcher raises OnEnd, the panel reads the settings and either fills in its
// texts and shows itself or loads the next scene at once. The texts, the version of the terms and
// the link are settings that the fetch may just have changed, so the check has to wait for its
// end. Accepting stores that version and leaves by the same LoadNextScene.
void SetText(const Ref<Label>& l, const std::string& text) {
    if (Label* label = l.get()) label->SetText(text);
}

// The configured text for the player's language, else the game's own wording.
std::string PrivacyText(const char* prefix, const std::string& code, const char* fallbackKey) {
    // "PRIVACY_TITLE_" and "IT" make "PRIVACY_TITLE_IT". The test is for the key, not for a
    // non-empty text, so a caption stored as empty does not fall back.
    const std::string key = prefix + code;
    return Prefs::HasKey(key) ? Prefs::GetString(key) : Localization::Get(fallbackKey);
}

}  // namespace

PrivacyPanelScript& PrivacyPanelScript::BuildScene(Scene& scene, const std::string& next) {
    auto& fetcher = scene.CreateObject("RemoteConfig").AddComponent<RemoteConfigScript>();
    SceneObject& ui = scene.CreateObject("UI");
    ui.AddComponent<UiRoot>();
    SceneObject& panelObject = ui.CreateChild("PrivacyPanel");
    panelObject.AddComponent<Widget>().Stretch();
    Sprite& frame = Box(panelObject, "Frame", {0.5f, 0.5f}, {0, 0}, {900, 560});
    SceneObject& column = frame.sceneObject();
    Label& title = Text(column, "Title", {0.5f, 1}, {0, -30}, {840, 50}, 34);
    title.SetAlignment(TextAlign::Center);
    Label& message = Text(column, "Message", {0.5f, 1}, {0, -100}, {820, 300}, 22);
    auto& panel = panelObject.AddComponent<PrivacyPanelScript>();
    // The button callbacks hold this reference and not a plain pointer, so a click after the panel
    // is gone does nothing.
    Ref<PrivacyPanelScript> ref(&panel);
    Button& link = AddButton(column, "BtnLink", "PRIVACY_DEFAULT_LINK_LABEL", {0.5f, 0}, {-200, 60}, {340, 56}, [ref] {
        if (PrivacyPanelScript* p = ref.get()) p->GoToPrivacyLink();
    });
    Button& accept = AddButton(column, "BtnAccept", "PRIVACY_DEFAULT_ACCEPT_LABEL", {0.5f, 0}, {200, 60}, {340, 56},
                               [ref] {
                                   if (PrivacyPanelScript* p = ref.get()) p->AcceptPrivacyConditions();
                               });
    LinkRow({&link, &accept});
    // The panel sets the captions itself, from the configuration.
    for (Button* b : {&link, &accept})
        if (auto* l = b->sceneObject().GetComponentInChildren<LocalizedLabel>(true)) l->SetEnabled(false);
    panel.titleText.Reset(&title);
    panel.messageText.Reset(&message);
    panel.linkButton.Reset(&link);
    panel.linkText.Reset(link.sceneObject().GetComponentInChildren<Label>(true));
    panel.acceptButton.Reset(&accept);
    panel.acceptText.Reset(accept.sceneObject().GetComponentInChildren<Label>(true));
    panel.verticalLayoutGroup.Reset(&column);
    panel.nextSceneName = next;
    // OnDestroy unsubscribes through this reference, so it must name the same fetcher that Connect
    // subscribes to.
    panel.remoteConfigScript.Reset(&fetcher);
    // The fetcher raises OnEnd once and can do so within its own Start. A subscription made after
    // that would miss it, and the scene would neither show the panel nor move on.
    panel.Connect(fetcher);
    return panel;
}

void PrivacyPanelScript::Awake() {
    Localization::SetLanguage(Master::CurrentLanguage());
    sceneObject().SetActive(false);
}

void PrivacyPanelScript::Connect(RemoteConfigScript& fetcher) {
    Ref<PrivacyPanelScript> self(this);
    token_ = fetcher.OnEnd.Subscribe([self] {
        if (PrivacyPanelScript* p = self.get()) p->CheckPrivacyUpdate();
    });
}

void PrivacyPanelScript::OnDestroy() {
    // The fetcher may be destroyed before the panel; then the reference is empty and there is
    // nothing to unsubscribe from.
    if (RemoteConfigScript* f = remoteConfigScript.get()) f->OnEnd.Unsubscribe(token_);
}

void PrivacyPanelScript::Update() {
    if (Input::GetKeyDown("escape")) MenuUtils::Quit();
}

// The match ignores case: "Italian" becomes "italian" and gives "IT". A language outside the table
// gives "EN".
std::string PrivacyPanelScript::LanguageCode(const std::string& language) {
    std::string lower;
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the inner cast.
    for (char c : language) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, const char*> kCodes[] = {
        {"english", "EN"}, {"italian", "IT"}, {"french", "FR"},  {"german", "DE"},   {"spanish", "ES"},
        {"portuguese", "PT"}, {"russian", "RU"}, {"chinese", "ZH"}, {"japanese", "JP"}, {"korean", "KR"},
    };
    for (const auto& [name, code] : kCodes)
        if (lower == name) return code;
    return "EN";
}

bool PrivacyPanelScript::ConsentNeeded() {
    if (Prefs::GetString("PRIVACY_SHOW", "NO") != "YES") return false;
    const std::string remote = Prefs::GetString("PRIVACY_REMOTE_VER");
    // Versions are compared for equality, not order: accepted "2" against remote "3" asks again,
    // and so does "4" against "3". Without the HasKey test, two missing versions would read as the
    // same default and pass for consent.
    return !(Prefs::HasKey(kAcceptedKey) && Prefs::GetString(kAcceptedKey) == remote);
}

void PrivacyPanelScript::CheckPrivacyUpdate() {
    if (!ConsentNeeded()) {
        LoadNextScene();
        return;
    }
    const std::string code = LanguageCode(Localization::Language());
    SetText(titleText, PrivacyText("PRIVACY_TITLE_", code, "PRIVACY_DEFAULT_TITLE"));
    SetText(messageText, PrivacyText("PRIVACY_TEXT_", code, "PRIVACY_DEFAULT_TEXT"));
    SetText(linkText, PrivacyText("PRIVACY_LINK_LABEL_", code, "PRIVACY_DEFAULT_LINK_LABEL"));
    SetText(acceptText, PrivacyText("PRIVACY_ACCEPT_LABEL_", code, "PRIVACY_DEFAULT_ACCEPT_LABEL"));
    // Shown last, so the panel appears with its texts already in place.
    sceneObject().SetActive(true);
}

void PrivacyPanelScript::GoToPrivacyLink() {
    const std::string address = Prefs::GetString("PRIVACY_LINK", kDefaultLink);
    if (!address.empty()) LinkOpener::Open(LinkOpener::Encode(address));
}

void PrivacyPanelScript::AcceptPrivacyConditions() {
    // Stores the very value ConsentNeeded compares with, before leaving the scene, so the next
    // start does not ask again for this version.
    Prefs::SetString(kAcceptedKey, Prefs::GetString("PRIVACY_REMOTE_VER"));
    if (Button* b = acceptButton.get()) b->sceneObject().SetActive(false);
    LoadNextScene();
}

void PrivacyPanelScript::LoadNextScene() {
    // Without a next scene the player stays in this one, and the log tells why.
    if (nextSceneName.empty()) {
        Log::Warning("privacy: no scene to go on to");
        return;
    }
    sceneObject().scene().runtime().LoadScene(nextSceneName);
}

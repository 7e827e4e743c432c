// The scenario carousel: its cards, labels, map fade and layout.
#include "frontend/MenuViewScenarios.h"

#include <cmath>
#include <map>
#include <set>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/Culture.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/PageKit.h"
#include "frontend/UIButtonKeysE.h"
#include "frontend/UILabelWriter.h"

using namespace engine;
using namespace PageKit;

namespace {

// These anchors are fractions of the parent, with y growing upward, so items hung from the top
// take negative offsets.
const Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
constexpr float kCardSpacing = 520;

// The scenario string does several jobs: name of the card's object, stem of the localisation keys,
// end of the picture name and key for the saved times and stars. Changing one breaks the others.
struct Card {
    const char* scenario;
    const char* missionPage;
};
// The order here becomes the panel number, which SetupPanel stores in the preferences. Reordering
// makes a stored number open on a different scenario.
const Card kCards[] = {{"TARANTO", "Scenario1"}, {"LASPEZIA", "Scenario2"}, {"CATANIA", "Scenario3"}};

// Returns the writer instead of the label, because SetupPanel changes these texts through setText,
// which can animate them.
UILabelWriter& Writer(SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize) {
    Label& l = Text(parent, name, anchor, position, size, fontSize);
    l.SetAlignment(TextAlign::Center);
    return l.sceneObject().AddComponent<UILabelWriter>();
}

}  // namespace

TexturePtr MenuViewScenarios::LoadMap(const std::string& scenario) {
    // Shared while any page shows it; a missing picture is told once.
    static std::map<std::string, std::weak_ptr<Texture>> cache;
    static std::set<std::string> missing;
    const std::string name = "UI/scenario_" + scenario;
    // The cache holds weak pointers, so a texture lasts only while a page or widget still owns it.
    // An expired entry falls through, is loaded again and replaced below.
    if (TexturePtr t = cache[name].lock()) return t;
    std::optional<Image> img = Resources::Exists(name) ? Resources::LoadImage(name) : std::nullopt;
    if (!img) {
        if (missing.insert(name).second)
            Log::Warning("no scenario map " + name + " (made by scripts/setup): a plain sea stands in");
        img = Image(4, 4, Color(0.1f, 0.25f, 0.42f, 1));
    }
    auto texture = std::make_shared<Texture>(std::move(*img), name);
    // Without clamping, bilinear filtering would blend opposite edges of the picture along its
    // border.
    texture->wrap = TextureWrap::Clamp;
    texture->mipmaps = false;
    texture->filter = TextureFilter::Bilinear;
    cache[name] = texture;
    return texture;
}

MenuViewScenarios& MenuViewScenarios::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Scenarios");
    auto& page = body.parent()->AddComponent<MenuViewScenarios>();
    page.Main.Reset(&body);
    auto& backdrop = body.CreateChild("Map").AddComponent<UiTexture>();
    backdrop.Stretch();
    backdrop.depth = -10;
    backdrop.color = Color(0.45f, 0.45f, 0.5f, 1);  // dimmed under the texts
    page.Map.Reset(&backdrop);
    page.LblTitle.Reset(&Writer(body, "LblTitle", kTop, {0, -24}, {900, 56}, 42));
    page.LblSubTitle.Reset(&Writer(body, "LblSubTitle", kTop, {0, -84}, {1000, 40}, 22));
    SceneObject& strip = body.CreateChild("Cards");
    auto& stripWidget = strip.AddComponent<Widget>();
    stripWidget.position = {0, 40};
    // This widget only carries a number: UpdateGraphicsPosition takes its x as the distance
    // between neighbouring cards.
    auto& reference = strip.CreateChild("LatePositionReference").AddComponent<Widget>();
    reference.position = {kCardSpacing, 0};
    reference.size = {1, 1};
    page.latePositionReference.Reset(&reference);
    // One pass fills scenari, maps, missionViews and playBoxScenarios together, so one panel
    // number indexes all four. An entry added to just one of them would shift the rest out of
    // step.
    for (const Card& c : kCards) {
        Sprite& card = Box(strip, c.scenario, kCentre, {0, 0}, {470, 320});
        // With the pivot in the middle, position.x places the card's centre and scaling shrinks it
        // evenly around that point.
        card.pivot = kCentre;
        auto& map = card.sceneObject().CreateChild("Map").AddComponent<UiTexture>();
        map.Stretch({12, 52}, {12, 12});
        map.depth = 1;
        TexturePtr picture = LoadMap(c.scenario);
        map.SetTexture(picture);
        Label& name = Text(card.sceneObject(), "Name", kBottom, {0, 8}, {440, 40}, 26);
        name.SetAlignment(TextAlign::Center);
        name.depth = 2;
        name.sceneObject().AddComponent<LocalizedLabel>().SetKey(std::string(c.scenario) + "_Title");
        page.scenari.emplace_back(&card);
        // The page keeps the same texture the card shows. FadeMap later puts it on the backdrop
        // and compares it by pointer.
        page.maps.push_back(picture);
        page.missionViews.emplace_back(c.missionPage);
        page.playBoxScenarios.emplace_back(c.scenario);
    }
    page.LblScenarioTime.Reset(&Writer(body, "LblScenarioTime", kBottom, {-420, 150}, {300, 70}, 22));
    page.LblScenarioStars.Reset(&Writer(body, "LblScenarioStars", kBottom, {0, 150}, {300, 70}, 22));
    page.LblCareerStars.Reset(&Writer(body, "LblCareerStars", kBottom, {420, 150}, {300, 70}, 22));
    Ref<MenuViewScenarios> ref(&page);
    // Turns a member function into a button handler that looks the page up at each press and does
    // nothing when the reference is empty. Base class members such as prevPage convert to the same
    // pointer type.
    auto call = [ref](void (MenuViewScenarios::*m)()) {
        return [ref, m] {
            if (MenuViewScenarios* p = ref.get()) (p->*m)();
        };
    };
    Button& prev = AddButton(body, "BtnPrev", "SCENARIO_PREV", kBottom, {-300, 60}, {200, 56},
                             call(&MenuViewPageScroll::prevPage));
    Button& start = AddButton(body, "BtnStart", "SCENARIO_START", kBottom, {0, 60}, {260, 56},
                              call(&MenuViewScenarios::StartAirshow));
    Button& next = AddButton(body, "BtnNext", "SCENARIO_NEXT", kBottom, {300, 60}, {200, 56},
                             call(&MenuViewPageScroll::nextPage));
    Button& back = AddButton(body, "BtnBack", "page_back", {0, 1}, {130, -40}, {200, 50}, [ref] {
        if (MenuViewScenarios* p = ref.get()) p->Back();
    });
    LinkRow({&prev, &start, &next}, false);
    for (Button* b : {&prev, &start, &next})
        b->sceneObject().GetComponent<UIButtonKeysE>()->selectOnUp.Reset(&back.sceneObject());
    back.sceneObject().GetComponent<UIButtonKeysE>()->selectOnDown.Reset(&start.sceneObject());
    page.FirstControlFocus.Reset(&start.sceneObject());
    return page;
}

// Opens with an empty backdrop, so FadeMap brings the picture in, and with the cards set off
// centre, so they slide into place. The saved panel is checked before SetupPanel, which would
// ignore a bad number and leave the labels unwritten.
void MenuViewScenarios::InitView() {
    if (UiTexture* m = Map.get()) m->SetTexture(nullptr);
    // A stored panel out of range (an older build with more scenarios) starts at the first.
    int panel = Prefs::GetInt(kPanelPref, 0);
    if (panel < 0 || panel >= numOfPanel()) panel = 0;
    // This starts beyond the 0.3 limit tested in Update, so the map fade waits until the cards
    // have nearly settled.
    position = 0.4f;
    targetPosition = 0;
    play = true;
    changingPage = false;
    dragging = false;
    SetupPanel(panel);
    MenuView::InitView();
    UpdateGraphicsPosition();
}

// Works in whole milliseconds so the three parts agree: 83.5 s becomes 83500 ms, then 1, 23 and
// 500, giving "01:23.500". Minutes do not wrap at an hour, so 3600 s gives "60:00.000".
std::string MenuViewScenarios::FormatScenarioTime(float seconds) {
    const long ms = static_cast<long>(std::floor(seconds * 1000.0 + 1e-6));
    return Format(Master::AppCulture(), "{0:00}:{1:00}.{2:000}", ms / 60000, (ms / 1000) % 60, ms % 1000);
}

void MenuViewScenarios::SetupPanel(int panel) {
    // Refused before the preference is written, so a bad number is not remembered.
    if (panel < 0 || panel >= numOfPanel()) return;
    Prefs::SetInt(kPanelPref, panel);
    MenuViewPageScroll::SetupPanel(panel);
    const std::string& s = playBoxScenarios[static_cast<size_t>(panel)];
    const Culture& c = Master::AppCulture();
    auto write = [](Ref<UILabelWriter>& w, const std::string& text, bool animate) {
        if (UILabelWriter* l = w.get()) l->setText(text, animate);
    };
    write(LblTitle, Localization::Get(s + "_Title"), false);
    write(LblSubTitle, Localization::Get(s + "_Subtitle"), true);
    // A time of zero or less counts as not completed and shows the INCOMPLETE text instead of a
    // time.
    const float time = PlayBox::GetScenarioTime(s);
    write(LblScenarioTime,
          Format(c, "{0}\n{1}", Localization::Get("TIME"),
                 time > 0 ? FormatScenarioTime(time) : Localization::Get("INCOMPLETE")),
          true);
    write(LblScenarioStars,
          Format(c, "{0}\n{1}/{2}", Localization::Get("SCENARIO"), PlayBox::GetTabStars(s), kStarsPerScenario), true);
    write(LblCareerStars,
          Format(c, "{0}\n{1}/{2}", Localization::Get("CAREER"), PlayBox::GetTotalStars(), kStarsInCareer), false);
}

// Places cards by their distance from the current panel, less the scroll offset. With spacing 520,
// current panel 1 and position 0.25, card 2 gets x = 520 - 130 = 390, so r = 0.75, scale 0.85 and
// alpha 0.775.
void MenuViewScenarios::UpdateGraphicsPosition() {
    const Widget* ref = latePositionReference.get();
    const float w = ref ? ref->position.x : kCardSpacing;
    // A zero spacing would divide by zero below.
    if (w == 0) return;
    for (size_t k = 0; k < scenari.size(); ++k) {
        Widget* card = scenari[k].get();
        if (!card) continue;
        // The cast comes before the subtraction because an unsigned k minus a larger panel number
        // would wrap instead of going negative.
        const float x = w * (static_cast<float>(k) - currentPanel) - w * position;
        const float r = std::abs(x / w);
        card->position.x = x;
        card->scale = Vec2(1 - 0.2f * r);
        card->alpha = std::clamp(1 - 0.3f * r, 0.0f, 1.0f);
    }
}

void MenuViewScenarios::Update() {
    ScrollStep();
    // The backdrop changes only when no drag is on and the scroll has either stopped or is within
    // 0.3 of its end at 0. ScrollStep runs first, so this sees the current frame's position.
    const bool resting = !dragging && (!play || (targetPosition == 0 && std::abs(position) < 0.3f));
    if (resting) FadeMap(Time::unscaledDeltaTime());
}

// Fades the old map out, swaps the texture once alpha reaches 0, and fades the new one in on later
// calls. At 4 per second each half takes a quarter of a second. If the panel changes midway, the
// fade turns back from the alpha it has reached.
void MenuViewScenarios::FadeMap(float dt) {
    UiTexture* m = Map.get();
    if (!m || currentPanel < 0 || currentPanel >= static_cast<int>(maps.size())) return;
    const Texture* want = maps[static_cast<size_t>(currentPanel)].get();
    if (m->texture() != want) {
        if (m->alpha > 0) m->alpha = std::clamp(m->alpha - 4 * dt, 0.0f, 1.0f);
        if (m->alpha <= 0) m->SetTexture(maps[static_cast<size_t>(currentPanel)]);
    } else if (m->alpha < 1) {
        m->alpha = std::clamp(m->alpha + 4 * dt, 0.0f, 1.0f);
    }
}

void MenuViewScenarios::StartAirshow() {
    // The choice is cleared first, so the mission page does not open with a play item selected
    // earlier.
    Master::SetSelectedPlayBox(nullptr);
    if (currentPanel < 0 || currentPanel >= static_cast<int>(missionViews.size())) return;
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView(missionViews[static_cast<size_t>(currentPanel)]);
}

void MenuViewScenarios::showPanel(int referencePanel) {
    Log::Info("AAA");
    if (referencePanel == currentPanel) return;
    // An offset of -1 puts the current card one spacing to the right and +1 one to the left; the
    // scroll then runs back to 0.
    position = referencePanel > currentPanel ? -1.0f : 1.0f;
    targetPosition = 0;
    play = true;
    changingPage = true;
    dragging = false;
}

void MenuViewScenarios::Back() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Home");
}

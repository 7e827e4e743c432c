// A row of the page of other titles.
#include "frontend/MoreBox.h"

#include <span>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTexture.h"
#include "engine/web/WebRequests.h"
#include "frontend/LinkOpener.h"
#include "frontend/PageKit.h"
#include "frontend/TAnalytics.h"

using namespace engine;
using namespace PageKit;

namespace {
// Makes one clickable row, fills it with texts and a link, and finds its icon either among the
// page sprites or on the web. Create builds the widgets, LoadItem stores the data, and Start reads
// iconName once, so LoadItem has to come before Start. A web icon arrives later through the
// DownloadIcon coroutine, which swaps the hidden texture widget in.
constexpr float kRowHeight = 100;
}

MoreBox& MoreBox::Create(SceneObject& parent, int index) {
    // The row is 90 high, leaving a gap of 10 in a pitch of kRowHeight. The index goes only into
    // the object's name, such as "Item3"; the position starts at 0, 0.
    Button& row = AddButton(parent, ("Item" + std::to_string(index)).c_str(), "", {0, 1}, {0, 0}, {860, kRowHeight - 10},
                            [] {});
    SceneObject& o = row.sceneObject();
    if (auto* caption = o.FindChild("Caption")) caption->SetActive(false);
    auto& box = o.AddComponent<MoreBox>();
    Sprite& icon = Icon(o, "SprIcon", "icon_meteo_random", {0, 0.5f}, {50, 0}, {72, 72});
    icon.depth = 1;
    box.SprIcon.Reset(&icon);
    auto& tex = o.CreateChild("TexIcon").AddComponent<UiTexture>();
    tex.SetAnchors({0, 0.5f}, {0, 0.5f});
    tex.position = {50, 0};
    tex.size = {72, 72};
    tex.depth = 1;
    // It lies exactly over SprIcon and stays hidden until a picture has been decoded.
    tex.sceneObject().SetActive(false);
    box.TexIcon.Reset(&tex);
    Label& title = Text(o, "LblTitle", {0, 1}, {104, -10}, {730, 36}, 26);
    title.depth = 1;
    Label& description = Text(o, "LblDescription", {0, 1}, {104, -50}, {730, 32}, 19);
    description.depth = 1;
    box.LblTitle.Reset(&title);
    box.LblDescription.Reset(&description);
    Ref<MoreBox> ref(&box);
    row.onClick.Subscribe([ref] {
        if (MoreBox* b = ref.get()) b->ItemClick();
    });
    return box;
}

void MoreBox::LoadItem(const std::string& icon, const std::string& title, const std::string& description,
                       const std::string& url) {
    iconName = icon;
    if (Label* l = LblTitle.get()) l->SetText(title);
    if (Label* l = LblDescription.get()) l->SetText(description);
    Url = url;
}

void MoreBox::Start() {
    // "http" anywhere in the name marks it as an address. The sprite is hidden before the download
    // starts, so a failed download also leaves the icon empty.
    if (iconName.find("http") != std::string::npos) {
        if (SceneObject* s = SprIcon ? &SprIcon->sceneObject() : nullptr) s->SetActive(false);
        // Only an https image is fetched; any other address leaves the icon empty.
        if (LinkOpener::IsAllowed(iconName)) StartCoroutine(DownloadIcon(iconName));
        else Log::Warning("other titles: icon refused (not an https address)");
        return;
    }
    if (Sprite* s = SprIcon.get()) s->SetSprite(iconName);
}

// The link is taken by value because the coroutine outlives the caller's expression. Each failure
// ends it quietly, with the texture hidden and iconLoaded_ still false.
Routine MoreBox::DownloadIcon(std::string link) {
    WebRequestOptions options;
    options.timeoutSeconds = 10;
    options.noProxy = noProxyForTests;
    // The limit is 1,048,576 bytes, or 1 MiB.
    options.maxBytes = 1u << 20;
    WebRequestPtr request = WebRequests::Current().Get(link, options);
    co_await WaitForRequest(request);
    if (!request->ok()) co_return;
    const std::string& bytes = request->text();
    auto image =
        Image::Decode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), link);
    // Looked up only after the wait, since the widget may have gone in the meantime.
    UiTexture* tex = TexIcon.get();
    if (!image || !tex) co_return;
    tex->SetTexture(std::make_shared<Texture>(std::move(*image), "more icon"));
    tex->sceneObject().SetActive(true);
    iconLoaded_ = true;
}

void MoreBox::ItemClick() {
    using More = TAnalytics::Events::More;
    TAnalytics::DesignEvents(More::EVENT_NAME, More::CHOOSE, LblTitle ? LblTitle->text() : std::string());
    LinkOpener::Open(Url);
}

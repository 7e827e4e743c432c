// The page of other titles: the list download, the rows and their key navigation ring.
#include "frontend/MenuViewMoregames.h"

#include "core/Master.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"
#include "engine/web/WebRequests.h"
#include "frontend/LinkOpener.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuSprites.h"
#include "frontend/MoreBox.h"
#include "frontend/PageKit.h"
#include "frontend/TAnalytics.h"
#include "frontend/UIButtonKeysE.h"

using namespace engine;
using namespace PageKit;

namespace {

// Fills a scrolling column with rows about other titles. Opening the page clears the grid and
// starts a coroutine that may download a text list into `moregames`. Whatever comes of the
// download, the coroutine then schedules the "repos" message, whose handler turns the text, or the
// built-in rows, into boxes and joins their key navigation into a ring with the back button. The
// text stays in `moregames`, so a later opening whose download fails still shows the last list
// received.
constexpr float kRowHeight = 100;

// The pieces are views into `line`, so its characters must outlive them. Empty pieces are kept:
// "a;;b" gives "a", "" and "b", a trailing separator adds an empty last piece, and an empty line
// gives one empty piece.
std::vector<std::string_view> Split(std::string_view line, char sep) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        const size_t end = line.find(sep, start);
        out.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

}  // namespace

MenuViewMoregames& MenuViewMoregames::Build(SceneObject& ui) {
    SceneObject& body = AddPageObject(ui, "Moregames");
    auto& page = body.parent()->AddComponent<MenuViewMoregames>();
    page.Main.Reset(&body);
    MenuSprites::Backdrop(body, "LASPEZIA");
    Label& title = Text(body, "Title", {0.5f, 1}, {0, -24}, {900, 56}, 38);
    title.SetAlignment(TextAlign::Center);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("MORE_TITLE");
    Sprite& frame = Box(body, "Frame", {0.5f, 1}, {0, -100}, {900, 540});
    auto& view = frame.sceneObject().CreateChild("View").AddComponent<Panel>();
    view.Stretch({10, 10}, {10, 10});
    view.clipping = true;
    auto& scroll = view.sceneObject().AddComponent<engine::ScrollView>();
    SceneObject& content = view.sceneObject().CreateChild("Grid");
    auto& grid = content.AddComponent<Grid>();
    grid.SetAnchors({0, 1}, {0, 1});
    grid.pivot = {0, 1};
    // The width is the frame's 900 less the view's margin of 10 on either side.
    grid.cellSize = {880, kRowHeight};
    grid.perLine = 1;
    scroll.content.Reset(&grid);
    page.ScrollView.Reset(&scroll);
    page.grid.Reset(&content);
    // The click handler keeps a Ref instead of the page's address and looks the page up at each
    // click, so it does nothing once the Ref is empty.
    Ref<MenuViewMoregames> ref(&page);
    Button& back = AddButton(body, "BtnBack", "page_back", {0.5f, 0}, {0, 50}, {240, 56}, [ref] {
        if (MenuViewMoregames* p = ref.get()) p->Home();
    });
    page.BtnBack.Reset(&back.sceneObject());
    page.FirstControlFocus.Reset(&back.sceneObject());
    return page;
}

void MenuViewMoregames::Awake() {
    MenuView::Awake();
    // The name has to match the one LoadList passes to Invoke, or the rows would not be built.
    AnswerMessage("repos", std::function<void()>([this] { repos(); }));
}

std::vector<MenuViewMoregames::Row> MenuViewMoregames::BuiltInRows() {
    static const char* const kIcons[] = {"night", "day_fog", "wind2", "day_rain", "wind1", "night_clouds"};
    std::vector<Row> rows;
    // The bound equals the number of entries in kIcons, so change both together, along with the
    // numbered texts. Keys count from 1: i = 0 takes "night" with MORE_1_TITLE and MORE_1_TEXT.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        rows.push_back({kIcons[i], Localization::Get("MORE_" + n + "_TITLE"), Localization::Get("MORE_" + n + "_TEXT"),
                        "https://ondavar.example/titles/" + n});
    }
    return rows;
}

std::vector<MenuViewMoregames::Row> MenuViewMoregames::ParseList(const std::string& text) {
    std::vector<Row> rows;
    for (std::string_view line : Split(text, '\n')) {
        // A file with CRLF line ends would otherwise carry the '\r' into its last field, which is
        // the link in a four-field line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto fields = Split(line, ';');
        if (fields.size() < 4) continue;  // the empty line after the last one included
        // Copies the views into strings, so the rows do not depend on `text` after the return.
        // Fields beyond the fourth are ignored: "a;b;c;d;e" keeps "d" as its link.
        Row row{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), std::string(fields[3])};
        if (!LinkOpener::IsAllowed(row.link)) {
            Log::Warning("other titles: a row without an https link is left out");
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void MenuViewMoregames::InitView() {
    MenuView::InitView();
    // repos only adds boxes, so rows left from an earlier opening have to go first or they would
    // show twice.
    if (SceneObject* g = grid.get())
        for (const auto& child : g->children()) sceneObject().scene().runtime().Destroy(child.get());
    using More = TAnalytics::Events::More;
    TAnalytics::DesignEvents(More::EVENT_NAME, More::VIEW);
    StartCoroutine(LoadList());
}

// Runs over several frames. Without an address or a reachable network it skips the download and
// goes straight to scheduling the rows, so the page fills either way.
Routine MenuViewMoregames::LoadList() {
    loading_ = true;
    // A test address takes precedence over the setting and does not go through the https check,
    // which a plain http test address could not pass.
    std::string address = addressForTests;
    if (address.empty()) {
        const std::string folder = Prefs::GetString(kUrlKey);
        // The list is chosen by market: the setting holds just the folder and the file name
        // carries the market's name.
        if (!folder.empty()) address = folder + "/more_pro_" + MarketName(Master::Market()) + ".txt";
        if (!address.empty() && !LinkOpener::IsAllowed(address)) {
            Log::Warning(std::string("other titles: the setting \"") + kUrlKey + "\" is not an https address");
            address.clear();
        }
    }
    WebRequests& web = WebRequests::Current();
    if (!address.empty() && web.reachable()) {
        WebRequestOptions options;
        options.timeoutSeconds = kTimeout;
        options.noProxy = noProxyForTests;
        // 256 shifted left by 10 is 262144 bytes, the largest answer accepted.
        options.maxBytes = 256u << 10;
        WebRequestPtr request = web.Get(address, options);
        float elapsed = 0;
        // Yields once a frame, so the page stays responsive while waiting. The loop counts its own
        // time as well as giving the request a timeout, and gives up on whichever ends first.
        while (!request->done() && elapsed < kTimeout) {
            elapsed += Runtime::Current().deltaTime();
            co_await NextFrame();
        }
        if (!request->done()) web.Abort(request);
        // A failure leaves `moregames` as it was, so text from an earlier opening is used again.
        if (request->ok()) moregames = request->text();
        else Log::Warning("other titles: list not received: " + request->error());
    }
    // loading() turns false here, but the rows appear only when the delayed message is handled
    // about 0.1 s later.
    loading_ = false;
    Invoke("repos", 0.1f);
}

void MenuViewMoregames::repos() {
    SceneObject* g = grid.get();
    if (!g) return;
    std::vector<Row> rows = moregames.empty() ? BuiltInRows() : ParseList(moregames);
    // Covers text that was received but holds no valid line, which would otherwise leave the page
    // blank.
    if (rows.empty()) rows = BuiltInRows();  // a list of nothing usable
    UiKeyNavigation* back = BtnBack ? BtnBack->GetComponent<UiKeyNavigation>() : nullptr;
    // Starting from the back button makes the first row's "up" lead to it. Without a back button
    // the rows are still linked to one another, but the ring stays open.
    UiKeyNavigation* prev = back;
    int index = 0;
    for (const Row& r : rows) {
        MoreBox& box = MoreBox::Create(*g, index++);
        box.noProxyForTests = noProxyForTests;
        box.LoadItem(r.icon, r.title, r.description, r.link);
        auto* nav = box.sceneObject().GetComponent<UiKeyNavigation>();
        if (nav && prev) {
            nav->selectOnUp.Reset(&prev->sceneObject());
            prev->selectOnDown.Reset(&nav->sceneObject());
        }
        // A box without key navigation is passed over, so its neighbours link directly to each
        // other.
        if (nav) prev = nav;
    }
    // Closes the ring: with three rows, "down" goes back, 1, 2, 3 and then back again, and "up"
    // runs the other way.
    if (prev && back) {
        prev->selectOnDown.Reset(&back->sceneObject());
        back->selectOnUp.Reset(&prev->sceneObject());
    }
    // Returns the column to its top, since the scroll position of an earlier opening would
    // otherwise remain.
    if (auto* s = ScrollView.get())
        if (auto* content = s->content.get()) content->position = {0, 0};
}

void MenuViewMoregames::Home() {
    if (MenuMaster* pages = MenuMaster::instance.get()) pages->LoadView("Home");
}

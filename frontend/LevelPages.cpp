// Laying out the level pages.
#include "frontend/LevelPages.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "frontend/MenuMaster.h"
#include "frontend/MenuViewCompetition.h"
#include "frontend/MenuViewEnd.h"
#include "frontend/MenuViewGameIntro.h"
#include "frontend/MenuViewInGame.h"
#include "frontend/MenuViewLoadingTerrain.h"
#include "frontend/MenuViewMap.h"
#include "frontend/MenuViewPause.h"
#include "frontend/MenuViewReplay.h"
#include "frontend/MenuViewStart.h"
#include "frontend/MenuViewWin.h"
#include "frontend/MenuViewWinA.h"
#include "cockpit/ScreenBlurInGame.h"
#include "frontend/ChallengerResultManager.h"
#include "frontend/LoadingAnimation.h"
#include "frontend/MenuWeatherManager.h"
#include "frontend/PageKit.h"
#include "frontend/UILabelWriter.h"
#include "maps/MapHud.h"
#include "maps/MapInGame.h"
#include "maps/MapRig.h"

using namespace engine;
using namespace PageKit;

namespace LevelPages {

namespace {

// Builds the level's pages in code. Build calls one function per page; each gets its page
// component and body from NewPage, directly or through ResultFrame, places widgets by anchor and
// offset, and gives the page references to the ones it works with. Buttons reach their page
// through a Ref, mostly by way of Call, and are then linked into rows and columns.
// RegisterTemplates stands apart and registers what is later made by name.
const Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0};
const Vec2 kButton{200, 54};

// Gives back two things: the page component as the result and, through body, the object its
// widgets go under. The component sits on the body's parent, so switching the body (Main) off does
// not switch off the page's own object.
template <class Page>
Page& NewPage(SceneObject& ui, const char* name, SceneObject*& body) {
    body = &AddPageObject(ui, name);
    Page& page = body->parent()->AddComponent<Page>();
    page.Main.Reset(body);
    return page;
}

// A ref to a page that the button handlers hold: a page gone with its scene does nothing.
template <class Page>
std::function<void()> Call(Page& page, void (Page::*method)()) {
    Ref<Page> ref(&page);
    return [ref, method] {
        if (Page* p = ref.get()) (p->*method)();
    };
}

// Puts the writer on the label's own object and points it at that label, for page fields that take
// a UILabelWriter rather than a Label.
UILabelWriter& Writer(Label& label) {
    auto& w = label.sceneObject().AddComponent<UILabelWriter>();
    w.label.Reset(&label);
    return w;
}

// The weather preview: an icon with its description and a wind icon with its strength, each in a
// holder that the entrance animation moves.
MenuWeatherManager& WeatherPreview(SceneObject& parent, Vec2 anchor, Vec2 position) {
    SceneObject& o = parent.CreateChild("Weather");
    auto& w = o.AddComponent<Widget>();
    w.SetAnchors(anchor, anchor);
    // The pivot equals the anchor, so the position is measured corner to corner: with kTopRight
    // and {-30, -90} the preview's top right corner lies 30 left of and 90 below the parent's.
    w.pivot = anchor;
    w.position = position;
    w.size = {300, 150};
    auto& m = o.AddComponent<MenuWeatherManager>();
    struct Row {
        const char* name;
        float y;
    };
    // The rows sit 38 above and below the middle; icons 64 high leave 76 - 64 = 12 between them.
    for (Row r : {Row{"Sky", 38}, Row{"Wind", -38}}) {
        SceneObject& holder = o.CreateChild(r.name);
        auto& h = holder.AddComponent<Widget>();
        // Each holder fills the whole preview, so both rows' offsets count from the same left edge
        // and middle line.
        h.Stretch();
        Sprite& icon = Icon(holder, "Icon", "", {0, 0.5f}, {40, r.y}, {64, 64});
        Label& text = Text(holder, "Text", {0, 0.5f}, {80, r.y}, {220, 60}, 22);
        text.SetVerticalAlignment(TextVerticalAlign::Middle);
        // With the pivot at the left middle, the text starts at x = 80 and is centred on the same
        // height as its icon.
        text.pivot = {0, 0.5f};
        UILabelWriter& writer = Writer(text);
        // Compared as strings, since == on two char pointers would compare addresses, not text.
        if (std::string(r.name) == "Sky") {
            m.weaterSetGroup.Reset(&icon);
            m.weathersetLabel.Reset(&writer);
        } else {
            m.windGroup.Reset(&icon);
            m.windLabel.Reset(&writer);
        }
    }
    return m;
}

// The blurred snapshot of the level's view behind a page, taken each time the page opens.
void BlurredBackground(SceneObject& body) {
    SceneObject& o = body.CreateChild("BlurBackground");
    auto& texture = o.AddComponent<UiTexture>();
    texture.Stretch();
    o.AddComponent<ScreenBlurInGame>().uiTexture.Reset(&texture);
}

Label& Title(SceneObject& frame) {
    Label& t = Text(frame, "Title", kTop, {0, -18}, {940, 44}, 30);
    t.SetAlignment(TextAlign::Center);
    // Kept to one line: the frames that use it are 1040 wide, so 940 leaves 50 on either side, and
    // the content below starts at a fixed height that a second line could run into.
    t.SetWrap(false);
    return t;
}

void Loading(SceneObject& ui) {
    SceneObject* body;
    auto& page = NewPage<MenuViewLoadingTerrain>(ui, "LoadingTerrain", body);
    Sprite& bg = Box(*body, "Background", kCentre, {0, 0}, {0, 0}, Color(0.03f, 0.06f, 0.1f, 1));
    // The zero size is only a start; Stretch then makes the box fill its parent.
    bg.Stretch();
    Sprite& blur = Box(*body, "BackgroundBlur", kCentre, {0, 0}, {0, 0}, Color(0.03f, 0.06f, 0.1f, 0.6f));
    blur.Stretch();
    page.Background.Reset(&bg.sceneObject());
    page.BackgroundBlur.Reset(&blur.sceneObject());
    Label& caption = Text(*body, "Caption", kCentre, {0, 70}, {800, 40}, 28);
    caption.SetAlignment(TextAlign::Center);
    caption.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_loading");
    // The track is 8 larger than the full bar both ways, which leaves a rim of 4 all round.
    Box(*body, "Track", kCentre, {0, 0}, {MenuViewLoadingTerrain::kBarWidth + 8, MenuViewLoadingTerrain::kBarHeight + 8},
        Color(0.2f, 0.25f, 0.3f, 1));
    // Starts with no width at the track's left end, half a bar width left of the centre, so
    // nothing shows until the page gives it a width.
    Sprite& bar = Box(*body, "Bar", {0.5f, 0.5f}, {-MenuViewLoadingTerrain::kBarWidth / 2, 0}, {0, MenuViewLoadingTerrain::kBarHeight},
                      kButtonHover);
    bar.SetSprite("white");
    // Holding the left edge makes a growing width extend to the right only; at kBarWidth the bar
    // ends half a bar width right of the centre, inside the track. A centred pivot would let it
    // grow out of the track on the left.
    bar.pivot = {0, 0.5f};
    page.ProgressBar.Reset(&bar);
    Sprite& spinner = Box(*body, "Spinner", kCentre, {0, -80}, {48, 48}, Colors::white);
    spinner.SetSprite("frame");
    // Half a turn a second.
    spinner.sceneObject().AddComponent<LoadingAnimation>().rotationSpeedInDegPerS = 180;
}

void Briefing(SceneObject& ui) {
    SceneObject* body;
    auto& page = NewPage<MenuViewStart>(ui, "Start", body);
    SceneObject& frame = Box(*body, "Frame", kCentre, {0, 0}, {1040, 640}).sceneObject();
    page.FullTitleAndNumber.Reset(&Title(frame));
    Label& brief = Text(frame, "Briefing", kTopLeft, {40, -90}, {620, 380}, 22);
    brief.SetLineSpacing(4);
    page.briefingText.Reset(&Writer(brief));
    // The preview is 150 high and starts 90 down, so it ends 240 below the frame's top, 20 above
    // the score columns at 260.
    page.menuWeatherManager.Reset(&WeatherPreview(frame, kTopRight, {-30, -90}));
    // The two score labels are 160 wide and 160 apart, so they stand side by side without
    // overlapping.
    page.LblText1.Reset(&Text(frame, "Scores1", kTopRight, {-170, -260}, {160, 200}, 18));
    page.LblText2.Reset(&Text(frame, "Scores2", kTopRight, {-10, -260}, {160, 200}, 18));
    // The anchors are shares of the frame's width: 0.4 and 0.6 of 1040 put the centres 208 apart,
    // which leaves 8 between buttons 200 wide.
    Button& easy = AddButton(frame, "BtnEasy", "page_easy", {0.4f, 0}, {0, 150}, kButton, Call(page, &MenuViewStart::SetEasy));
    Button& sim = AddButton(frame, "BtnSim", "page_sim", {0.6f, 0}, {0, 150}, kButton, Call(page, &MenuViewStart::SetSim));
    Button& start = AddButton(frame, "BtnStart", "page_start", kBottom, {0, 60}, {280, 64}, Call(page, &MenuViewStart::StartLevel));
    page.BtnEasy.Reset(&easy);
    page.BtnSim.Reset(&sim);
    page.FirstControlFocus.Reset(&start.sceneObject());
    LinkRow({&easy, &sim, &start});
    LinkColumn({&easy, &start}, false);
}

void Intro(SceneObject& ui) {
    SceneObject* body;
    auto& page = NewPage<MenuViewGameIntro>(ui, "GameIntro", body);
    // Skipping is the same step as starting: the button calls StartMission, and the page has no
    // other control.
    Button& skip = AddButton(*body, "BtnSkip", "page_skip", kBottomRight, {-130, 60}, kButton,
                             Call(page, &MenuViewGameIntro::StartMission));
    page.FirstControlFocus.Reset(&skip.sceneObject());
}

// The map mode's panel: the player's target and the vehicle's position, and how to pick a target.
// The map rigs are made with the page: the in-flight map it shows and the head-up mini map.
void MapPanel(SceneObject& mapButtons, MenuViewInGame& page) {
    SceneObject& frame = Box(mapButtons, "MapInfo", {0, 0}, {20, 20}, {420, 120}).sceneObject();
    struct Row {
        const char* caption;
        const char* name;
        float y;
    };
    // Filled in the order of the rows below, so values[0] is the target and values[1] the
    // position; the map is connected by these indices, and swapping the rows would swap its
    // labels.
    Label* values[2] = {};
    int i = 0;
    for (Row r : {Row{"page_map_target", "Target", -16}, Row{"page_map_position", "Position", -64}}) {
        Label& caption = Text(frame, (std::string(r.name) + "Caption").c_str(), kTopLeft, {16, r.y}, {130, 36}, 20);
        caption.sceneObject().AddComponent<LocalizedLabel>().SetKey(r.caption);
        values[i++] = &Text(frame, r.name, kTopLeft, {150, r.y}, {260, 36}, 22);
    }
    Label& hint = Text(mapButtons, "MapHint", kBottom, {0, 30}, {900, 36}, 20);
    hint.SetAlignment(TextAlign::Center);
    hint.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_map_hint");
    Scene& scene = mapButtons.scene();
    MapInGame& map = MapRig::BuildInGame(scene);
    // The map holds the two value labels itself; the page is given only the map.
    map.customNaviLabel.Reset(values[0]);
    map.currentCoordinate.Reset(values[1]);
    page.mapInGame.Reset(&map);
    MapRig::BuildHud(scene);
}

void InFlight(SceneObject& ui) {
    SceneObject* body;
    auto& page = NewPage<MenuViewInGame>(ui, "InGame", body);
    // The page has two groups of buttons, this one and the map mode's. The time button is put
    // straight under the body, so switching either group leaves it alone.
    SceneObject& normal = body->CreateChild("NormalButtons");
    normal.AddComponent<Widget>().Stretch();
    Ref<MenuViewInGame> ref(&page);
    const Vec2 small{120, 48};
    float x = -80;
    // Returns the current place and steps x on for the next call: the comma takes 130 off first,
    // and the + 130 gives back the old value. The calls yield -80, -210, -340 and so on, leaving
    // 10 between buttons 120 wide, so the order of the statements below is the order from right to
    // left.
    auto next = [&x] { return x -= 130, Vec2(x + 130, -40); };
    Button& pause = AddButton(normal, "BtnPause", "page_pause", kTopRight, next(), small, Call(page, &MenuViewInGame::Pause));
    Button& view = AddHoldButton(
        normal, "BtnView", "page_view", kTopRight, next(), small,
        [ref](bool down) {
            if (MenuViewInGame* p = ref.get()) p->OnViewPress(down);
        },
        [ref] {
            // A single activation has no separate release, so it sends the press and the release
            // one after the other; with the press alone the page would go on taking the button as
            // held.
            if (MenuViewInGame* p = ref.get()) p->OnViewPress(true), p->OnViewPress(false);
        });
    Button& map = AddButton(normal, "BtnMap", "page_map", kTopRight, next(), small, Call(page, &MenuViewInGame::Map));
    Button& clock = AddHoldButton(
        normal, "BtnClock", "page_clock", kTopRight, next(), small,
        [ref](bool down) {
            if (MenuViewInGame* p = ref.get()) p->OnAddTime(down);
        },
        [ref] {
            // Here the single activation has a method of its own, AddTime, rather than a press and
            // release pair.
            if (MenuViewInGame* p = ref.get()) p->AddTime();
        });
    Button& weather = AddButton(normal, "BtnWeather", "page_weather", kTopRight, next(), small,
                                Call(page, &MenuViewInGame::ChangeWeather));
    Button& tanker = AddButton(normal, "BtnTanker", "page_tanker", kTopRight, next(), small, Call(page, &MenuViewInGame::Refuel));
    Button& accel = AddButton(*body, "BtnTime", "TIME", kTopRight, {-80, -100}, small, Call(page, &MenuViewInGame::AccelTime));
    SceneObject& mapButtons = body->CreateChild("MapButtons");
    mapButtons.AddComponent<Widget>().Stretch();
    // Bound to the same Map method as BtnMap, so that method has to serve both for entering the
    // map mode and for leaving it. It takes the pause button's place at {-80, -40}, which is free
    // while the normal group is hidden.
    Button& closeMap = AddButton(mapButtons, "BtnCloseMap", "page_map", kTopRight, {-80, -40}, small, Call(page, &MenuViewInGame::Map));
    MapPanel(mapButtons, page);
    // The page starts with the normal buttons; it gets references to both groups below so that it
    // can exchange them.
    mapButtons.SetActive(false);
    page.BtnView.Reset(&view);
    page.BtnMap.Reset(&map);
    page.normalButtons.Reset(&normal);
    page.mapButtons.Reset(&mapButtons);
    page.timeAcc.Reset(&accel.sceneObject());
    // Listed from left to right as they stand on the screen, the reverse of the order in which
    // next() placed them.
    LinkRow({&tanker, &weather, &clock, &map, &view, &pause});
    LinkColumn({&pause, &accel}, false);
    (void)closeMap;
}

void Pause(SceneObject& ui) {
    SceneObject* body;
    auto& page = NewPage<MenuViewPause>(ui, "Pause", body);
    BlurredBackground(*body);
    Sprite& shade = Box(*body, "Shade", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.45f));
    shade.SetSprite("white");
    shade.Stretch();
    SceneObject& frame = Box(*body, "Frame", kCentre, {0, 0}, {1040, 620}).sceneObject();
    page.FullTitleAndNumber.Reset(&Title(frame));
    // The grid and the briefing text start at the same corner and are both 640 wide, so they would
    // overlap if both had content showing at once.
    SceneObject& gridObject = frame.CreateChild("Grid");
    auto& grid = gridObject.AddComponent<Grid>();
    grid.SetAnchors(kTopLeft, kTopLeft);
    grid.pivot = kTopLeft;
    grid.position = {40, -90};
    grid.cellSize = {640, 48};
    // One cell per line makes the grid a single column of rows 48 high.
    grid.perLine = 1;
    page.Grid.Reset(&gridObject);
    Label& brief = Text(frame, "Briefing", kTopLeft, {40, -90}, {640, 460}, 22);
    page.briefingText.Reset(&Writer(brief));
    std::vector<Button*> column;
    float y = -110;
    struct Entry {
        const char* name;
        const char* key;
        void (MenuViewPause::*method)();
    };
    // Each entry moves 80 down from -110, so the last stands at -430; buttons 58 high leave 22
    // between them.
    for (Entry e : {Entry{"BtnResume", "page_resume", &MenuViewPause::Resume},
                    Entry{"BtnCalibrate", "page_calibrate", &MenuViewPause::Calibrate},
                    Entry{"BtnMap", "page_map", &MenuViewPause::Map},
                    Entry{"BtnRestart", "page_restart", &MenuViewPause::Restart},
                    Entry{"BtnExit", "page_exit", &MenuViewPause::Exit}}) {
        column.push_back(&AddButton(frame, e.name, e.key, kTopRight, {-160, y}, {240, 58}, Call(page, e.method)));
        y -= 80;
    }
    // Index 3 is BtnRestart by the order of the entries above; an entry put in before it must move
    // this index too.
    page.GoRestart.Reset(column[3]);
    page.FirstControlFocus.Reset(&column[0]->sceneObject());
    LinkColumn(column);
}

void MapPage(SceneObject& ui) {
    SceneObject* body;
    auto& page = NewPage<MenuViewMap>(ui, "Map", body);
    // Made under the UI object rather than the page's body, so showing or hiding the body does not
    // decide whether the camera is active; the page has its own reference for that.
    SceneObject& cam = ui.CreateChild("MapCamera");
    cam.transform().SetPosition(Vec3(0, 3000, 0));
    // Turned 90 degrees about x to look along the vertical from 3000 up, instead of towards the
    // horizon.
    cam.transform().SetRotation(Euler(Vec3(90, 0, 0)));
    cam.AddComponent<Camera>().depth = 5;
    // Starts switched off, so the camera takes no part in the picture until it is activated.
    cam.SetActive(false);
    page.MapCamera.Reset(&cam);
    Sprite& symbol = Box(*body, "Aircraft", kCentre, {0, 0}, {36, 36}, kButtonHover);
    symbol.SetSprite("circle");
    page.SpriteAircraft.Reset(&symbol);
    Button& back = AddButton(*body, "BtnBack", "page_back", kBottom, {-130, 60}, kButton, Call(page, &MenuViewMap::Back));
    Button& resume = AddButton(*body, "BtnResume", "page_resume", kBottom, {130, 60}, kButton, Call(page, &MenuViewMap::Resume));
    page.FirstControlFocus.Reset(&resume.sceneObject());
    LinkRow({&back, &resume});
}

void Replay(SceneObject& ui) {
    SceneObject* body;
    auto& page = NewPage<MenuViewReplay>(ui, "Replay", body);
    Label& title = Text(*body, "CameraTitle", kTop, {0, -30}, {600, 40}, 28);
    title.SetAlignment(TextAlign::Center);
    page.CameraTitleLabel.Reset(&title);
    SceneObject& bar = body->CreateChild("Bar");
    auto& barWidget = bar.AddComponent<Widget>();
    // Anchored to both bottom corners, so the bar follows the parent's width and the size of 0
    // adds nothing to it.
    barWidget.SetAnchors({0, 0}, {1, 0});
    barWidget.size = {0, 10};
    barWidget.position = {0, 130};
    Sprite& track = Box(bar, "Track", kCentre, {0, 0}, {0, 8}, Color(1, 1, 1, 0.35f));
    track.SetSprite("white");
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    // Between two side anchors a negative width is an inset: the track ends kThumbMargin short of
    // the bar on each side.
    track.size = {-2 * MenuViewReplay::kThumbMargin, 8};
    Sprite& thumb = Box(bar, "Thumb", kCentre, {0, 0}, {20, 28}, kButtonHover);
    thumb.SetSprite("white");
    page.ThumbReplay.Reset(&thumb);
    Ref<MenuViewReplay> ref(&page);
    std::vector<Button*> row;
    float x = -520;
    // x moves on with each button and is used again after the loop, so it must keep its last
    // value.
    for (int i = 0; i < MenuViewReplay::kSeekPoints; ++i, x += 90)
        row.push_back(&AddButton(*body, ("BtnSeek" + std::to_string(i + 1)).c_str(), "page_seek" + std::to_string(i + 1),
                                 kBottom, {x, 60}, {80, 54}, [ref, i] {
                                     if (MenuViewReplay* p = ref.get()) p->Seek(i);
                                 }));
    // x is now where one more seek button would have stood, so the last three follow the row
    // whatever kSeekPoints is. The 10 between seek buttons is kept: the last one ends at x - 50,
    // and this one, 200 wide, begins at x - 40.
    row.push_back(&AddButton(*body, "BtnPlayPause", "page_playpause", kBottom, {x + 60, 60}, kButton,
                             Call(page, &MenuViewReplay::PlayPause)));
    row.push_back(&AddButton(*body, "BtnView", "page_view", kBottom, {x + 270, 60}, kButton, Call(page, &MenuViewReplay::NextCamera)));
    Ref<MenuViewReplay> back(&page);
    row.push_back(&AddButton(*body, "BtnBack", "page_back", kBottom, {x + 480, 60}, kButton, [back] {
        if (MenuViewReplay* p = back.get()) p->Back();
    }));
    // The last button of the row, BtnBack, is the first to have the focus.
    page.FirstControlFocus.Reset(&row.back()->sceneObject());
    LinkRow(row);
}

// The common frame of the result pages: title, summary (hidden until the page shows it), the
// buttons along the bottom.
template <class Page>
SceneObject& ResultFrame(SceneObject& ui, const char* name, Page*& out, bool next) {
    SceneObject* body;
    Page& page = NewPage<Page>(ui, name, body);
    out = &page;
    BlurredBackground(*body);
    SceneObject& frame = Box(*body, "Frame", kCentre, {0, 0}, {1040, 640}).sceneObject();
    page.FullTitleAndNumber.Reset(&Title(frame));
    SceneObject& summary = frame.CreateChild("Summary");
    auto& panel = summary.AddComponent<Panel>();
    // The margins keep the summary clear of its neighbours: 110 at the bottom for the buttons and
    // 70 at the top for the title, which ends 18 + 44 = 62 down.
    panel.Stretch({0, 110}, {0, 70});
    // Hidden in two ways, transparent and switched off: the page has to activate the object and
    // also raise the alpha before anything shows.
    panel.alpha = 0;
    summary.SetActive(false);
    page.SummaryGo.Reset(&summary);
    page.SummaryPanel.Reset(&panel);
    page.menuWeatherManager.Reset(&WeatherPreview(summary, kTopRight, {-30, -10}));
    std::vector<Button*> row;
    // The type is named because the page is of a derived class while the method belongs to
    // MenuViewResult; left to deduction, Call would find two different types for Page and not
    // compile.
    row.push_back(&AddButton(frame, "BtnReplay", "page_replay", kBottom, {0, 60}, kButton, Call<MenuViewResult>(page, &MenuViewResult::Replay)));
    row.push_back(&AddButton(frame, "BtnRestart", "page_restart", kBottom, {0, 60}, kButton,
                             Call<MenuViewResult>(page, &MenuViewResult::Restart)));
    // Put in before BtnMenu so that it comes between restart and menu; without it BtnNext stays
    // unset.
    if (next) {
        row.push_back(&AddButton(frame, "BtnNext", "page_next", kBottom, {0, 60}, kButton, Call<MenuViewResult>(page, &MenuViewResult::Next)));
        page.BtnNext.Reset(row.back());
    }
    row.push_back(&AddButton(frame, "BtnMenu", "page_menu", kBottom, {0, 60}, kButton, Call<MenuViewResult>(page, &MenuViewResult::Home)));
    // Centres the row for any number of buttons, replacing the x of 0 they were made with: four
    // start at -230 * 3 / 2 = -345 and go on to -115, 115 and 345, while three stand at -230, 0
    // and 230.
    const float gap = 230, first = -gap * (row.size() - 1) / 2;
    for (size_t i = 0; i < row.size(); ++i) row[i]->widget().position.x = first + gap * i;
    page.FirstControlFocus.Reset(&row.front()->sceneObject());
    LinkRow(row);
    // The caller adds its own content under the summary, so that it is hidden and shown together
    // with it.
    return summary;
}

void Win(SceneObject& ui) {
    MenuViewWin* page;
    SceneObject& summary = ResultFrame(ui, "Win", page, true);
    // The challenge and mission contents both fill the summary and would overlap if both were
    // active; the page is given both objects so that it can choose.
    SceneObject& challenge = summary.CreateChild("ChallengeResult");
    challenge.AddComponent<Widget>().Stretch();
    auto& medals = challenge.AddComponent<ChallengerResultManager>();
    // Only the three medal sprites are connected here. The manager skips refs that are unset, and
    // without a currentRecordLabel its init starts no counter. The icons show the empty medal
    // until init sets them.
    medals.Bronze.Reset(&Icon(challenge, "Bronze", "medal_none", kTopLeft, {80, -60}, {80, 80}));
    medals.Silver.Reset(&Icon(challenge, "Silver", "medal_none", kTopLeft, {170, -60}, {80, 80}));
    medals.Gold.Reset(&Icon(challenge, "Gold", "medal_none", kTopLeft, {260, -60}, {80, 80}));
    page->challengerResultManager.Reset(&medals);
    page->challengerTitle.Reset(&Writer(Text(challenge, "ChallengeTitle", kTopLeft, {330, -20}, {360, 40}, 26)));
    page->challengerResult.Reset(&Writer(Text(challenge, "ChallengeResult", kTopLeft, {330, -70}, {360, 70}, 24)));
    page->challengerResultDesc.Reset(&Writer(Text(challenge, "ChallengeDesc", kTopLeft, {40, -150}, {640, 200}, 22)));
    page->totalStars.Reset(&Writer(Text(challenge, "Stars", kTopLeft, {40, -360}, {300, 40}, 22)));
    SceneObject& mission = summary.CreateChild("MissionResult");
    mission.AddComponent<Widget>().Stretch();
    page->missionTitle.Reset(&Text(mission, "MissionTitle", kTopLeft, {40, -20}, {640, 40}, 28));
    page->briefingText.Reset(&Writer(Text(mission, "Briefing", kTopLeft, {40, -80}, {640, 300}, 22)));
    page->ChallengeResult.Reset(&challenge);
    page->MissionResult.Reset(&mission);
}

void End(SceneObject& ui) {
    MenuViewEnd* page;
    // The last level of the row has no next button, so this page's BtnNext is left unset.
    SceneObject& summary = ResultFrame(ui, "End", page, false);
    page->briefingText.Reset(&Writer(Text(summary, "Briefing", kTopLeft, {40, -20}, {640, 200}, 26)));
    page->LblText1.Reset(&Text(summary, "Scores1", kTopLeft, {40, -240}, {300, 200}, 18));
    page->LblText2.Reset(&Text(summary, "Scores2", kTopLeft, {360, -240}, {300, 200}, 18));
}

void WinA(SceneObject& ui) {
    MenuViewWinA* page;
    SceneObject& summary = ResultFrame(ui, "WinA", page, true);
    page->briefingText.Reset(&Writer(Text(summary, "Briefing", kTopLeft, {40, -20}, {640, 200}, 22)));
    page->LblText1.Reset(&Text(summary, "Scores1", kTopLeft, {40, -240}, {300, 200}, 18));
    page->LblText2.Reset(&Text(summary, "Scores2", kTopLeft, {360, -240}, {300, 200}, 18));
    // Stands below the weather preview, which starts 10 down and is 150 high, so it ends at 160.
    page->LblText3.Reset(&Text(summary, "Total", kTopRight, {-30, -200}, {300, 60}, 22));
}

// The competition's result: distance, the 180 s allowance bar, points, extra and total, the run
// level with its multiplier, the final score line and the buttons.
void Competition(SceneObject& ui) {
    SceneObject* body;
    auto& page = NewPage<MenuViewCompetition>(ui, "Competition", body);
    Sprite& blur = Box(*body, "Background", kCentre, {0, 0}, {0, 0}, Color(0.02f, 0.04f, 0.08f, 0.8f));
    blur.SetSprite("white");
    blur.Stretch();
    // Starts hidden; the page holds the object and decides when the darkened background appears.
    blur.sceneObject().SetActive(false);
    page.background.Reset(&blur.sceneObject());
    SceneObject& frame = Box(*body, "Frame", kCentre, {0, 0}, {1040, 640}).sceneObject();
    Label& title = Title(frame);
    title.sceneObject().AddComponent<LocalizedLabel>().SetKey("page_competition");
    struct Row {
        const char* captionKey;
        const char* name;
        float y;
        // A pointer to the page's member lets the loop below connect each value label to its own
        // field.
        Ref<Label> MenuViewCompetition::*field;
    };
    // The rows are 50 apart except after the distance, where the step of 110 leaves room for the
    // accuracy bar at -160.
    for (Row r : {Row{"page_competition_distance", "LblDistance", -100, &MenuViewCompetition::lblDistance},
                  Row{"page_competition_points", "LblPoints", -210, &MenuViewCompetition::lblPoints},
                  Row{"page_competition_extra", "LblExtra", -260, &MenuViewCompetition::lblExtra},
                  Row{"page_competition_total", "LblTotalPoints", -310, &MenuViewCompetition::lblTotalPoints}}) {
        Label& caption = Text(frame, (std::string(r.name) + "Caption").c_str(), kTopLeft, {60, r.y}, {300, 40}, 24);
        caption.sceneObject().AddComponent<LocalizedLabel>().SetKey(r.captionKey);
        Label& value = Text(frame, r.name, kTopLeft, {380, r.y}, {260, 40}, 26);
        value.SetAlignment(TextAlign::Right);
        (page.*r.field).Reset(&value);
    }
    Box(frame, "AccuracyTrack", kTopLeft, {60, -160}, {580, 22}, Color(0.2f, 0.25f, 0.3f, 1));
    // Lies exactly over its track. Unlike the loading bar, it keeps its full width and shows a
    // share of it: a fill amount of 0.5 covers 290 of the 580.
    Sprite& bar = Box(frame, "Accuracy", kTopLeft, {60, -160}, {580, 22}, kButtonHover);
    bar.SetSprite("white");
    bar.SetType(SpriteType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0);
    page.accuracy.Reset(&bar);
    page.accuracyLabel.Reset(&Text(frame, "AccuracyLabel", kTopLeft, {660, -152}, {120, 36}, 22));
    page.lblLevel.Reset(&Text(frame, "LblLevel", kTopRight, {-60, -100}, {260, 44}, 28));
    page.lblMultiplier.Reset(&Text(frame, "LblMultiplier", kTopRight, {-60, -160}, {260, 60}, 40));
    for (const Ref<Label>* l : {&page.lblLevel, &page.lblMultiplier}) (*l)->SetAlignment(TextAlign::Right);
    Label& final = Text(frame, "LblFinalScore", kTop, {0, -380}, {960, 50}, 34);
    final.SetAlignment(TextAlign::Center);
    page.lblFinalScore.Reset(&final);
    Label& text = Text(frame, "LblText", kTop, {0, -440}, {960, 60}, 22);
    text.SetAlignment(TextAlign::Center);
    page.lblText.Reset(&text);
    std::vector<Button*> row;
    // The same four places that ResultFrame works out for four buttons, written out because this
    // page does not use that frame.
    row.push_back(&AddButton(frame, "BtnReplay", "page_replay", kBottom, {-345, 50}, kButton, Call(page, &MenuViewCompetition::Replay)));
    row.push_back(&AddButton(frame, "BtnRestart", "page_restart", kBottom, {-115, 50}, kButton, Call(page, &MenuViewCompetition::Restart)));
    row.push_back(&AddButton(frame, "BtnNext", "page_next", kBottom, {115, 50}, kButton, Call(page, &MenuViewCompetition::Next)));
    row.push_back(&AddButton(frame, "BtnMenu", "page_menu", kBottom, {345, 50}, kButton, Call(page, &MenuViewCompetition::Home)));
    // The indices follow the order of the calls above, so a button added among them must move
    // these too.
    page.BtnRestart.Reset(row[1]);
    page.BtnNext.Reset(row[2]);
    // The focus starts on BtnMenu here, while the pages made by ResultFrame start on BtnReplay.
    page.FirstControlFocus.Reset(&row[3]->sceneObject());
    LinkRow(row);
    // Without the clip no source is made and both sound refs stay unset. With it, one source
    // serves both, so they share its clip and settings.
    if (AudioClipPtr pong = AudioClip::Load("ui/control_click")) {
        auto& s = frame.AddComponent<AudioSource>();
        s.clip = pong;
        page.pongSound.Reset(&s);
        page.whoshSound.Reset(&s);
    }
}

}  // namespace

// Meant to run once for a UI object, since each call makes a new set of pages; an existing UiRoot
// is kept, but its depth is set here either way.
void Build(SceneObject& ui) {
    UiRoot* root = ui.GetComponent<UiRoot>();
    if (!root) root = &ui.AddComponent<UiRoot>();
    root->rootDepth = 10;  // over the on-screen controls' root
    Loading(ui);
    Briefing(ui);
    Intro(ui);
    InFlight(ui);
    Pause(ui);
    MapPage(ui);
    Replay(ui);
    Win(ui);
    End(ui);
    WinA(ui);
    Competition(ui);
    // The MenuMaster must already be on the object when Build runs, or no cross-fade is added.
    if (MenuMaster* pages = ui.GetComponent<MenuMaster>()) AddCrossFade(ui, *pages);
}

// Has to run before a pause step row or one of the map rig's templates is made by name.
void RegisterTemplates() {
    Templates::Register(MenuViewPause::kStepTemplate, MenuViewPause::BuildStepRow);
    MapRig::RegisterTemplates();
}

}  // namespace LevelPages

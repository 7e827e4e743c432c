// The instrument groups' pieces and placement.
#include "cockpit/InstrumentLayouts.h"

#include <string>
#include <tuple>

#include "cockpit/GUIFuel.h"
#include "cockpit/GUITargetMark.h"
#include "cockpit/GUITargetMarks.h"
#include "cockpit/instruments/GUIDistance.h"
#include "cockpit/instruments/GUIIls.h"
#include "cockpit/instruments/GUISpeed.h"
#include "cockpit/instruments/GUIStall.h"
#include "cockpit/instruments/GUI_Compass_Target.h"
#include "cockpit/instruments/GUI_CurrentAltidute_Label.h"
#include "cockpit/instruments/GUI_CurrentSpeedDelta.h"
#include "cockpit/instruments/GUI_CurrentSpeed_Label.h"
#include "cockpit/instruments/GUI_CurrentTime_Label.h"
#include "cockpit/instruments/GUI_CurrentUTCTime_Label.h"
#include "cockpit/instruments/GUI_CurrentWeather_Sprite.h"
#include "cockpit/instruments/GUI_HUD.h"
#include "cockpit/instruments/GUI_HUD_Bank.h"
#include "cockpit/instruments/GUI_HUD_Compass.h"
#include "cockpit/instruments/GUI_HorizontalHudTexture.h"
#include "cockpit/instruments/GUI_PFD_Vertical_Speed.h"
#include "cockpit/instruments/GUI_Ruler_Alt.h"
#include "cockpit/instruments/GUI_Ruler_Speed.h"
#include "cockpit/instruments/GUI_Target_Name_Label.h"
#include "cockpit/instruments/GUIRadarHeading.h"
#include "cockpit/instruments/gEffectTexture.h"
#include "cockpit/instruments/hudfpm.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

// Builds the flight instruments in code as trees of widgets, sprites and labels, and attaches to
// them the components that drive them. BuildPanel finds or creates four named groups and fills
// each with its own builder: the readout bar, the tapes, the head-up display and the radar scope.
// The small Add helpers create a named child with one UI component and return that component, so a
// caller reaches the object through sceneObject() to nest more pieces or add behaviour. Target
// markers are built apart from the panel, through a template registered by name. Positions are
// relative to the parent unless anchors are set, with y upward.
const engine::Color kHud(0.35f, 1, 0.5f, 1);
const engine::Color kCaption(0.65f, 0.75f, 0.85f, 1);

// Loaded on the first call and shared from then on. If the instruments' atlas cannot be loaded the
// default one is kept for good, and AddSprite then falls back to plain white for names it lacks.
engine::AtlasPtr InstrumentAtlas() {
    static engine::AtlasPtr atlas = [] {
        engine::AtlasPtr a = engine::Atlas::Load(InstrumentLayouts::kAtlas);
        return a ? a : engine::Atlas::Default();
    }();
    return atlas;
}

engine::AtlasPtr PageAtlas() {
    static engine::AtlasPtr atlas = [] {
        engine::AtlasPtr a = engine::Atlas::Load("UI/pages");
        return a ? a : engine::Atlas::Default();
    }();
    return atlas;
}

// A picture made by the instruments' generator, repeating, or null (logged by the loader).
engine::TexturePtr RepeatingTexture(const std::string& name) {
    // A missing image gives null, and the callers then leave their widget without a texture but
    // still build the rest of the instrument.
    std::optional<engine::Image> image = engine::Resources::LoadImage(name);
    if (!image) return nullptr;
    auto t = std::make_shared<engine::Texture>(std::move(*image), name);
    t->wrap = engine::TextureWrap::Repeat;
    t->mipmaps = false;
    t->filter = engine::TextureFilter::Bilinear;
    return t;
}

// The returned reference is to a component owned by the new child object, not to something the
// caller must free.
engine::Widget& AddWidget(SceneObject& parent, const std::string& name, Vec2 size, Vec2 position = Vec2(0)) {
    auto& w = parent.CreateChild(name).AddComponent<engine::Widget>();
    w.size = size;
    w.position = position;
    return w;
}

engine::Panel& AddClip(SceneObject& parent, const std::string& name, Vec2 size, Vec2 position) {
    auto& p = parent.CreateChild(name).AddComponent<engine::Panel>();
    p.size = size;
    p.position = position;
    // Whatever is parented under this panel is cut at its edges, with a soft border of 12 units.
    // Pieces that must stay visible past the edge have to be parented outside it.
    p.clipping = true;
    p.clipSoftness = Vec2(12);
    return p;
}

engine::Sprite& AddSprite(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 size,
                          Vec2 position = Vec2(0), engine::AtlasPtr atlas = nullptr) {
    auto& s = parent.CreateChild(name).AddComponent<engine::Sprite>();
    engine::AtlasPtr a = atlas ? atlas : InstrumentAtlas();
    // Atlas and sprite name have to fall back together: a name missing from the chosen atlas shows
    // "white" from the default atlas, so a missing picture gives a plain block of the right size
    // and place.
    s.SetAtlas(a->Has(sprite) ? a : engine::Atlas::Default());
    s.SetSprite(a->Has(sprite) ? sprite : "white");
    s.size = size;
    s.position = position;
    return s;
}

engine::Label& AddLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 size, Vec2 position,
                        int fontSize, engine::TextAlign align = engine::TextAlign::Center,
                        engine::Color color = engine::Colors::white) {
    auto& l = parent.CreateChild(name).AddComponent<engine::Label>();
    l.size = size;
    l.position = position;
    l.SetFontSize(fontSize);
    l.SetAlignment(align);
    l.SetVerticalAlignment(engine::TextVerticalAlign::Middle);
    // Together with wrapping off, this keeps a long text, such as a target's name, on one line
    // inside its box by shrinking it.
    l.SetOverflow(engine::TextOverflow::ShrinkContent);
    l.SetWrap(false);
    l.color = color;
    l.SetText(text);
    return l;
}

template <class T>
T& On(engine::Component& c) {
    return c.sceneObject().AddComponent<T>();
}

// Reuses a group the panel already has, and adds the stretching widget only if the group has none,
// so a layout set beforehand is kept. The builders themselves always add new pieces, so a panel
// should be built once.
SceneObject& Group(SceneObject& panel, const char* name) {
    SceneObject* g = panel.FindChild(name);
    if (!g) g = &panel.CreateChild(name);
    if (!g->GetComponent<engine::Widget>()) g->AddComponent<engine::Widget>().Stretch();
    return *g;
}

// A cell of the readout bar: a caption above a value.
SceneObject& Cell(SceneObject& bar, const std::string& name, const std::string& caption, float x, float width) {
    // The caption is centred at 17 and 18 high, filling 8 to 26; the default value is centred at
    // -8 and 30 high, filling -23 to 7. The two stay clear of each other within the 60-unit cell.
    auto& cell = AddWidget(bar, name, Vec2(width, 60), Vec2(x, 0));
    AddLabel(cell.sceneObject(), "Caption", caption, Vec2(width, 18), Vec2(0, 17), 14, engine::TextAlign::Center, kCaption);
    return cell.sceneObject();
}

engine::Label& Value(SceneObject& cell, Vec2 size = Vec2(90, 30), Vec2 position = Vec2(0, -8), int font = 24) {
    return AddLabel(cell, "Value", "", size, position, font);
}

// A tape: the graduations with six tick labels 32 units apart as their first child (so the
// ruler finds them), the bug of the value to hold, and the value's pointer box.
template <class Ruler>
SceneObject& AddTape(SceneObject& group, const std::string& name, float x, bool left, float ratio, int step) {
    // Six labels 32 apart span five gaps, 5 * 32 = 160, so they run from 80 at the top to -80 at
    // the bottom. The window is 16 taller, leaving 8 units above and below the clip.
    constexpr float kHeight = 160;
    auto& window = AddSprite(group, name, "tape_window", Vec2(70, kHeight + 16), Vec2(x, 0));
    window.SetType(engine::SpriteType::Sliced);
    auto& clip = AddClip(window.sceneObject(), "Clip", Vec2(70, kHeight), Vec2(0));
    // The ticks stand on the side of the tape nearer the view's centre: right of the middle on the
    // left tape, left of it on the right tape.
    const float graduationX = left ? 19 : -19;
    auto& texture = clip.sceneObject().CreateChild("Graduation").AddComponent<engine::UiTexture>();
    texture.size = Vec2(32, kHeight);
    texture.position = Vec2(graduationX, 0);
    if (engine::TexturePtr t = RepeatingTexture("ui/tape.png")) texture.SetTexture(t);
    // The ruler slides this group along y at the graduation's x: the numbers sit beside the ticks.
    auto& labels = AddWidget(texture.sceneObject(), "Ticks", Vec2(70, kHeight));
    // The labels hang under the graduation, so its offset is taken out again: on the left tape 19
    // + (-11 - 19) puts them at -11 in the clip, on the right tape at 11.
    for (int i = 0; i < 6; ++i)
        AddLabel(labels.sceneObject(), "Tick" + std::to_string(i), "", Vec2(44, 20),
                 Vec2(left ? -11 - graduationX : 11 - graduationX, 80 - 32.0f * i), 15,
                 left ? engine::TextAlign::Right : engine::TextAlign::Left);
    auto& bug = AddSprite(clip.sceneObject(), "Target", "target_bug", Vec2(14, 16), Vec2(left ? 28 : -28, 0));
    // The bug's picture is drawn for the left tape; the right one is mirrored.
    if (!left) bug.scale = Vec2(-1, 1);
    // The value's box draws over the sliding numbers: a panel of its own, above the tape's.
    auto& front = window.sceneObject().CreateChild("Front").AddComponent<engine::Panel>();
    // This panel hangs from the window and not from the clip, so the 84-unit pointer can stand out
    // past the 70-unit tape without being cut.
    front.size = Vec2(84, 30);
    front.depth = 1;
    AddSprite(front.sceneObject(), "Pointer", left ? "pointer_right" : "pointer_left", Vec2(84, 30), Vec2(left ? -4 : 4, 0));
    // Added once the pieces it refers to exist; all its references are filled in here, none are
    // looked up by name.
    Ruler& ruler = texture.sceneObject().AddComponent<Ruler>();
    ruler.ratio = ratio;
    ruler.stepValue = step;
    ruler.textureU = left ? 1 : -1;  // the ticks on the side facing the view's centre
    ruler.texture.Reset(&texture);
    ruler.targetValue.Reset(&bug.sceneObject());
    ruler.tickLabel.Reset(&labels.sceneObject());
    // The list is rebuilt from the children in creation order, so index 0 is the top label and
    // index 5 the bottom one.
    ruler.labels.clear();
    for (const auto& child : labels.sceneObject().children()) ruler.labels.emplace_back(child->GetComponent<engine::Label>());
    return window.sceneObject();
}

}  // namespace

void InstrumentLayouts::BuildNumbers(SceneObject& group) {
    auto& bar = AddSprite(group, "Bar", "tape_window", Vec2(720, 62));
    bar.SetType(engine::SpriteType::Sliced);
    // Anchors and pivot are both top centre, so the bar hangs 8 units below the top edge at any
    // screen height. Being 720 wide and shifted by 110, it reaches from 250 left of the centre to
    // 470 right of it.
    bar.SetAnchors(Vec2(0.5f, 1), Vec2(0.5f, 1));
    bar.pivot = Vec2(0.5f, 1);
    bar.position = Vec2(110, -8);  // clear of the vehicle's name at the top left
    SceneObject& b = bar.sceneObject();
    {
        // The cells are placed by their centres and must not overlap: this one fills -345 to -255,
        // the next -250 to -150, and the last ends at 335, inside the bar's half width of 360.
        // Widening a cell means moving its neighbours.
        SceneObject& cell = Cell(b, "Speed", "KT", -300, 90);
        Value(cell).sceneObject().AddComponent<GUISpeed>();
    }
    {
        SceneObject& cell = Cell(b, "Altitude", "FT", -200, 100);
        // The altitude is split over two labels run by the same component in different modes, so
        // that the second part can be smaller. Their 46-unit boxes meet at the cell's middle, the
        // second one aligned left to follow the first.
        Value(cell, Vec2(46, 30), Vec2(-22, -8), 26).sceneObject().AddComponent<GUI_CurrentAltidute_Label>().Mode =
            AltitudeMode::Kilo;
        auto& part = AddLabel(cell, "Part", "", Vec2(46, 26), Vec2(22, -10), 18, engine::TextAlign::Left);
        part.sceneObject().AddComponent<GUI_CurrentAltidute_Label>().Mode = AltitudeMode::Kilo_Part;
    }
    {
        SceneObject& cell = Cell(b, "Target", "TARGET", -85, 120);
        AddLabel(cell, "Name", "", Vec2(120, 22), Vec2(0, -2), 17).sceneObject().AddComponent<GUI_Target_Name_Label>();
        AddLabel(cell, "Distance", "", Vec2(120, 18), Vec2(0, -20), 15, engine::TextAlign::Center, kHud)
            .sceneObject()
            .AddComponent<GUIDistance>();
    }
    Value(Cell(b, "Time", "TIME", 30, 90)).sceneObject().AddComponent<GUI_CurrentTime_Label>();
    Value(Cell(b, "UTC", "UTC", 125, 90)).sceneObject().AddComponent<GUI_CurrentUTCTime_Label>();
    {
        SceneObject& cell = Cell(b, "Weather", "WX", 200, 50);
        // This icon comes from the pages' atlas, so it is passed explicitly; without it AddSprite
        // would look in the instruments' atlas.
        auto& icon = AddSprite(cell, "Icon", "day", Vec2(32, 32), Vec2(0, -8), PageAtlas());
        icon.sceneObject().AddComponent<GUI_CurrentWeather_Sprite>();
    }
    {
        SceneObject& cell = Cell(b, "Fuel", "FUEL", 255, 50);
        AddSprite(cell, "Gauge", "FUEL_6", Vec2(36, 36), Vec2(0, -8)).sceneObject().AddComponent<GUIFuel>();
    }
    {
        SceneObject& cell = Cell(b, "RadarLight", "RDR", 310, 50);
        AddSprite(cell, "Light", "RADAR_0", Vec2(36, 36), Vec2(0, -8)).sceneObject().AddComponent<GUIIls>();
    }
    auto& stall = AddSprite(b, "Stall", "stall", Vec2(64, 48), Vec2(0, -62));
    stall.sceneObject().AddComponent<GUIStall>();
    // Only the sprite is switched off, so the warning starts hidden while its object and the
    // GUIStall on it remain.
    stall.SetEnabled(false);
}

void InstrumentLayouts::BuildLevels(SceneObject& group) {
    // Speed on the left, altitude on the right, either side of the view's centre.
    SceneObject& speedWindow = AddTape<GUI_Ruler_Speed>(group, "SpeedTape", -330, true, 0.1f, 20);
    SceneObject& altWindow = AddTape<GUI_Ruler_Alt>(group, "AltitudeTape", 330, false, 0.01f, 200);
    // The result is used without a test because AddTape creates a "Pointer" under every tape;
    // renaming it there breaks both of these lookups. As a child of the pointer, the value also
    // draws in the front panel, above the sliding numbers.
    AddLabel(*speedWindow.FindInDescendants("Pointer"), "Value", "", Vec2(60, 26), Vec2(-6, 0), 20, engine::TextAlign::Right)
        .sceneObject()
        .AddComponent<GUI_CurrentSpeed_Label>();
    AddLabel(*altWindow.FindInDescendants("Pointer"), "Value", "", Vec2(64, 26), Vec2(8, 0), 18, engine::TextAlign::Left)
        .sceneObject()
        .AddComponent<GUI_CurrentAltidute_Label>();
    // The speed trend grows from the tape's middle; the climb pointer rides beside the altitude.
    auto& trend = AddSprite(speedWindow, "Trend", "white", Vec2(4, 0), Vec2(42, 0));
    // The pivot is at the bottom edge, so a height given later extends upward from the tape's
    // middle. The sprite starts with height 0.
    trend.pivot = Vec2(0.5f, 0);
    trend.color = kHud;
    trend.sceneObject().AddComponent<GUI_CurrentSpeedDelta>().scale = 10;
    // The scale is a fixed faint line; the pointer is a separate sprite 6 units further out, so it
    // can move without taking the line along.
    auto& vsiScale = AddSprite(altWindow, "VerticalSpeed", "white", Vec2(2, 110), Vec2(46, 0));
    vsiScale.color = engine::Color(1, 1, 1, 0.4f);
    auto& vsi = AddSprite(altWindow, "VerticalSpeedPointer", "vsi_pointer", Vec2(16, 12), Vec2(52, 0));
    auto& pointer = vsi.sceneObject().AddComponent<GUI_PFD_Vertical_Speed>();
    pointer.startPosition = 0;
    pointer.scale = 2000;  // ft/min of full deflection
    pointer.normalColor = engine::Colors::white;
    // The attitude picture below the view's centre.
    auto& horizon = group.CreateChild("Attitude").AddComponent<engine::UiTexture>();
    horizon.size = Vec2(96, 96);
    horizon.position = Vec2(330, -160);  // under the altitude tape, clear of the chased vehicle
    if (engine::TexturePtr t = RepeatingTexture("ui/horizon.png")) horizon.SetTexture(t);
    horizon.sceneObject().AddComponent<GUI_HorizontalHudTexture>();
    // The symbol is a child of the group, not of the horizon picture, so it stays fixed while the
    // picture behind it changes. Taking the horizon's position keeps the two centred if that is
    // moved.
    AddSprite(group, "AttitudeSymbol", "hud_boresight", Vec2(40, 12), horizon.position);
}

void InstrumentLayouts::BuildHUD(SceneObject& group) {
    // The load overlay under everything else.
    auto& overlay = AddSprite(group, "LoadOverlay", "white", Vec2(0));
    // Stretching replaces the zero size given above, and the zero alpha keeps the overlay
    // invisible to begin with.
    overlay.Stretch();
    overlay.color = engine::Color(0, 0, 0, 0);
    auto& load = overlay.sceneObject().AddComponent<gEffectTexture>();
    load.gLabel.Reset(&AddLabel(group, "Load", "", Vec2(70, 22), Vec2(-200, -150), 18, engine::TextAlign::Left, kHud));

    // The pitch ladder: rungs every 10 degrees, 24 units a degree, in a turning frame.
    auto& clip = AddClip(group, "Ladder", Vec2(420, 300), Vec2(0, 10));
    // Two nested widgets carry the ladder: the frame holds GUI_HUD, and the inner scale handed to
    // it holds the rungs and numbers. A new mark belongs under the scale, or it will not move with
    // the ladder.
    auto& frame = AddWidget(clip.sceneObject(), "Frame", Vec2(420, 300));
    auto& hud = frame.sceneObject().AddComponent<GUI_HUD>();
    auto& scale = AddWidget(frame.sceneObject(), "InternalScale", Vec2(420, 300));
    hud.InternalScale.Reset(&scale.sceneObject());
    for (int deg = -90; deg <= 90; deg += 10) {
        // The spacing is read from the component, so the rungs stay matched to its factor. At 24
        // units a degree the 10-degree rung is at 240, and the 300-unit clip shows about 6 degrees
        // either side of its centre.
        const float y = deg * hud.factor;
        // Zero gets the long horizon line in place of a rung, and no numbers.
        if (deg == 0) {
            AddSprite(scale.sceneObject(), "Horizon", "hud_horizon", Vec2(400, 6), Vec2(0, y));
            continue;
        }
        auto& rung = AddSprite(scale.sceneObject(), "Rung" + std::to_string(deg), deg > 0 ? "hud_rung" : "hud_rung_negative",
                               Vec2(220, 14), Vec2(0, y));
        if (deg < 0) rung.scale = Vec2(1, -1);  // tips point toward the horizon
        // The numbers stand just outside the rung: it ends at 110, and a 30-unit label centred at
        // 130 starts at 115. Each is aligned toward the rung and shows the angle without its sign.
        for (float side : {-1.0f, 1.0f})
            AddLabel(scale.sceneObject(), "Pitch" + std::to_string(deg) + (side < 0 ? "L" : "R"), std::to_string(std::abs(deg)),
                     Vec2(30, 16), Vec2(side * 130, y), 13, side < 0 ? engine::TextAlign::Right : engine::TextAlign::Left, kHud);
    }
    AddSprite(group, "Boresight", "hud_boresight", Vec2(40, 12), Vec2(0, 10));
    // Placed in the group and not in the ladder, so it is neither cut by the ladder's clip nor
    // turned with the frame.
    AddSprite(group, "FlightPath", "hud_fpm", Vec2(44, 24), Vec2(0, 0)).sceneObject().AddComponent<hudfpm>();

    // The bank scale over the ladder, its pointer turning about the arc's centre.
    AddSprite(group, "BankScale", "hud_bank_scale", Vec2(260, 60), Vec2(0, 190));
    // An otherwise empty widget marking the centre of rotation. The pointer hangs 112 above it, at
    // 202 when upright, so turning the pivot sweeps the pointer along an arc of radius 112; moving
    // the scale means moving the pivot too.
    auto& pivot = AddWidget(group, "BankPivot", Vec2(10, 10), Vec2(0, 90));
    pivot.sceneObject().AddComponent<GUI_HUD_Bank>();
    AddSprite(pivot.sceneObject(), "Pointer", "hud_bank_pointer", Vec2(16, 14), Vec2(0, 112));

    // The heading tape above: a tick every 5 degrees, 20 units a degree, numbered every 10.
    auto& headingClip = AddClip(group, "Heading", Vec2(560, 44), Vec2(0, 250));
    auto& tape = AddWidget(headingClip.sceneObject(), "Tape", Vec2(560, 44));
    tape.sceneObject().AddComponent<GUI_HUD_Compass>();
    // The tape runs 30 degrees past both ends of the circle. The 560-unit window shows 28 degrees,
    // 14 either side, so a heading of 0 needs ticks down to -14 and one near 360 up to 374;
    // without the overlap the tape would end at north.
    for (int deg = -30; deg <= 390; deg += 5) {
        const bool major = deg % 10 == 0;
        AddSprite(tape.sceneObject(), "Tick" + std::to_string(deg), major ? "hud_tick_major" : "hud_tick_minor",
                  Vec2(4, 18), Vec2(deg * 20.0f, -10));
        if (major) {
            // Adding 360 before the second remainder brings negative degrees into range: -10
            // becomes 350 and shows "35", 370 becomes 10 and shows "01", and both 0 and 360 show
            // "00".
            const int shown = ((deg % 360) + 360) % 360 / 10;
            AddLabel(tape.sceneObject(), "Label" + std::to_string(deg), (shown < 10 ? "0" : "") + std::to_string(shown),
                     Vec2(30, 18), Vec2(deg * 20.0f, 10), 14, engine::TextAlign::Center, kHud);
        }
    }
    // The mark sits just under the tape, whose window ends at 228, and stays fixed because it is
    // not part of it.
    AddSprite(group, "HeadingIndex", "hud_bank_pointer", Vec2(12, 10), Vec2(0, 222));
}

void InstrumentLayouts::BuildRadar(SceneObject& group) {
    auto& scope = AddSprite(group, "Scope", "radar_scope", Vec2(150, 150));
    // Anchored to the top right corner, so the negative offsets lead left and down from there.
    scope.SetAnchors(Vec2(1, 1), Vec2(1, 1));
    scope.position = Vec2(-95, -250);
    // Range rings at a third and two thirds of 30 km.
    constexpr float kRange = 30000;  // m to the scope's rim
    auto& heading = AddWidget(scope.sceneObject(), "Heading", Vec2(150, 150));
    auto& radar = heading.sceneObject().AddComponent<GUIRadarHeading>();
    // About 429 m per unit, so that 30 km falls at 70 units, 5 inside the scope's half width of
    // 75; 15 km is 35 units and the 10 km ring about 23. Limit has to change with the range too.
    radar.Factor = kRange / 70;
    radar.Limit = kRange;
    // Hidden until there is a target to show.
    for (auto [ref, name, sprite, size] :
         {std::tuple{&radar.Target, "Target", "radar_blip", Vec2(12, 12)}, std::tuple{&radar.Runway, "Runway", "radar_runway", Vec2(14, 40)},
          std::tuple{&radar.HAlign, "HAlign", "radar_halign", Vec2(6, 30)}}) {
        auto& part = AddSprite(heading.sceneObject(), name, sprite, size);
        part.SetEnabled(false);
        // The component is given the object, not the sprite, and the sprite alone is switched off.
        ref->Reset(&part.sceneObject());
    }
    // The pointer has a widget of its own beside "Heading", so turning one leaves the other alone.
    // It stands 50 above the centre, so turning this widget carries it round the scope.
    auto& bearing = AddWidget(scope.sceneObject(), "Bearing", Vec2(150, 150));
    auto& pointer = AddSprite(bearing.sceneObject(), "PointTo", "compass_pointer", Vec2(16, 40), Vec2(0, 50));
    pointer.SetEnabled(false);
    bearing.sceneObject().AddComponent<GUI_Compass_Target>().PointTo.Reset(&pointer.sceneObject());
}

// The group names matter: a group of the same name already in the panel is filled instead of a new
// one being made. The four builders share no state.
void InstrumentLayouts::BuildPanel(SceneObject& panel) {
    BuildNumbers(Group(panel, "HUDNumbers"));
    BuildLevels(Group(panel, "HUDLevels"));
    BuildHUD(Group(panel, "HUD"));
    BuildRadar(Group(panel, "Radar"));
}

void InstrumentLayouts::BuildTargetMark(SceneObject& root) {
    // The marker's root carries the sprite itself, so AddSprite, which makes a child, is not used;
    // only the text is a child.
    auto& image = root.AddComponent<engine::Sprite>();
    image.SetAtlas(InstrumentAtlas());
    image.SetSprite(InstrumentAtlas()->Has("mark_waypoint") ? "mark_waypoint" : "white");
    image.size = Vec2(40, 40);
    // Picture and text both start hidden, so a new marker shows nothing until something switches
    // them on.
    image.SetEnabled(false);
    auto& text = AddLabel(root, "TargetText", "", Vec2(120, 20), Vec2(0, -32), 16, engine::TextAlign::Center,
                          engine::Color(0.45f, 0.85f, 1, 1));
    text.SetEnabled(false);
    auto& mark = root.AddComponent<GUITargetMark>();
    mark.image.Reset(&image);
    mark.TargetText.Reset(&text);
}

void InstrumentLayouts::BuildTargetMarks(SceneObject& root) {
    // Both parts are added only when missing, so calling this again on the same root changes
    // nothing.
    if (!root.GetComponent<engine::Widget>()) root.AddComponent<engine::Widget>().Stretch();
    if (!root.GetComponent<GUITargetMarks>()) root.AddComponent<GUITargetMarks>();
}

void InstrumentLayouts::Register() {
    // Registers the builder under the name the markers' class publishes; no marker is built by
    // this call. It has to run before anything asks for that template.
    engine::Templates::Register(GUITargetMarks::kMarkTemplate, BuildTargetMark);
}

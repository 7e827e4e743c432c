// High-detail zone templates: terrain pieces from their height pictures and the element sets.
#include "world/TW_ZoneHDTemplates.h"

#include <cmath>

#include "core/TargetTag.h"
#include "engine/Culture.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TextFormat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"
#include "world/BundleCache.h"
#include "world/TW_Main.h"
#include "world/TW_TerrainManagerHD.h"
#include "world/TW_TerrainPart.h"
#include "world/TW_WorldManager.h"
#include "world/TW_WorldText.h"

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Registers a template for each terrain piece and for each zone's element set, and builds their
// scene objects when a template is run. Pictures and element texts are loaded at that moment, not
// at registration. A piece picture gives the height in red and green and the surface kind in blue,
// which feed the visible terrain, its ground layers and the collider. Pieces and elements share
// one frame, with the zone centre at the origin, x to the east and z to the north, so they line up
// under roots placed alike.
constexpr const char* kBundle = "scene6resources";
constexpr float kLand = 0, kPaved = 128.0f / 255, kWater = 1;

// The pointer leads into the zone list itself, so use it at once and don't keep it. Null when no
// zone has the id.
const TW_ZoneHD* FindZone(const std::string& id) {
    for (const TW_ZoneHD& z : TW_Main::ZoneHDs)
        if (z.ID == id) return &z;
    return nullptr;
}

// The five ground layers of a piece, their names from the standard terrain's default set.
std::vector<engine::TerrainLayer> PieceLayers() {
    const auto names = TW_TerrainPart::TextureSetNames(-1);
    const float tiles[5] = {5000, 5000, 3000, TW_TerrainPart::cityTiling, 3000};
    std::vector<engine::TerrainLayer> layers;
    // The order has to match the weights CellMix returns: base, forest, peak, city, water.
    for (int i = 0; i < 5; ++i) layers.push_back({"tworld/textures/" + names[i], {tiles[i], tiles[i]}, {0, 0}});
    return layers;
}

// Base, forest, peak, city and water weights of one cell: its surface kind (the blue channel)
// and its height, with patches of wood on the lowland.
std::array<float, 5> CellMix(float surface, float altitude, float x, float z) {
    // The surface kind wins over height. The limits lie between the expected blue levels: 128 of
    // 255 is about 0.5 and gives city, while 255 gives water.
    if (surface > 0.75f) return {0, 0, 0, 0, 1};
    if (surface > 0.25f) return {0, 0, 0, 1, 0};
    if (altitude > 900) return {0, 0, 1, 0, 0};
    // Noise of 0.5 or less gives no wood, about 0.58 gives half and 0.67 or more gives full wood.
    // The position is relative to the zone, not the piece, so patches run on across piece borders.
    // Base and forest add up to 1.
    const float wood = engine::Clamp01((engine::PerlinNoise(x * 0.00035f + 7.1f, z * 0.00035f + 3.3f) - 0.5f) * 6);
    return {1 - wood, wood, 0, 0, 0};
}

void AddTarget(SceneObject& node, const std::string& name) {
    // Named before it registers: a tag enables under its name.
    node.SetActive(false);
    auto& tag = node.AddComponent<TargetTag>();
    tag.Name = name;
    tag.IsWaypoint = true;
    node.SetActive(true);
}

// Unknown ground counts as sea level, and ground below the sea is raised to 0.
float GroundOrSea(const Vec3& p) { return std::max(0.0f, TW_WorldManager::GroundHeight(p.x, p.z).value_or(0.0f)); }

}  // namespace

Vec3 TW_ZoneHDTemplates::PieceCorner(int number) {
    // Piece 7 is column 1, row 1, so its corner is at (1 - 2.5) * 19000 = -28500 on both axes.
    // Piece 13, the middle one, starts at -9500 and so spans the zone centre.
    const int col = (number - 1) % Grid, row = (number - 1) / Grid;
    return Vec3((col - Grid / 2.0f) * PieceSize, 0, (row - Grid / 2.0f) * PieceSize);
}

Vec3 TW_ZoneHDTemplates::PlanePosition(const TW_ZoneHD& zone, float latitude, float longitude) {
    // Both scales are taken at the zone's own latitude, not the point's, so the whole zone is one
    // flat, evenly scaled plane.
    return Vec3((longitude - zone.Longitude) * TW_TerrainManagerHD::MetresPerDegreeLongitude(zone.Latitude), 0,
                (latitude - zone.Latitude) * TW_TerrainManagerHD::MetresPerDegreeLatitude(zone.Latitude));
}

std::optional<std::vector<float>> TW_ZoneHDTemplates::PieceHeights(const engine::Image& picture) {
    const int n = picture.width();
    // Below two samples there is no cell, and BuildPiece divides by n - 1.
    if (n < 2 || picture.height() != n) return std::nullopt;
    std::vector<float> heights(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const engine::Color c = picture.GetPixel(x, y);
            // Red 128 with green 0 gives 32768 / 65535, about 0.5; both at 255 give exactly 1. Row
            // 0 is the south edge, as BuildPiece lays the rows northward from the corner.
            heights[static_cast<size_t>(y) * n + x] = (engine::Color::ToByte(c.r) * 256 + engine::Color::ToByte(c.g)) / 65535.0f;
        }
    return heights;
}

std::vector<TW_ZoneElement> TW_ZoneHDTemplates::Elements(const std::string& zone) {
    std::vector<TW_ZoneElement> out;
    const std::optional<std::string> text = engine::Resources::LoadText(TW_TerrainManagerHD::ElementsName(zone));
    // A zone without the text gives an empty list, the same as one with no readable line.
    if (!text) return out;
    for (std::string_view line : TW_WorldText::Lines(*text))
        if (auto e = TW_ZoneElement::Parse(line)) out.push_back(std::move(*e));
    return out;
}

void TW_ZoneHDTemplates::Register() {
    for (const TW_ZoneHD& zone : TW_Main::ZoneHDs) {
        const std::string id = zone.ID;
        for (int n = 1; n <= zone.Parts; ++n) {
            const std::string name = TW_TerrainManagerHD::PieceName(id, n);
            if (!engine::Templates::Has(name))
                engine::Templates::Register(name, [id, n](SceneObject& root) { BuildPiece(root, id, n); });
        }
        const std::string elements = TW_TerrainManagerHD::ElementsName(id);
        if (!engine::Templates::Has(elements))
            engine::Templates::Register(elements, [id](SceneObject& root) {
                // The zone is looked up again by its id when the template is built, so the lambda
                // holds no pointer into the list. If the zone is gone by then, nothing is built.
                if (const TW_ZoneHD* z = FindZone(id)) BuildElements(root, *z);
            });
    }
}

void TW_ZoneHDTemplates::BuildPiece(SceneObject& root, const std::string& zone, int number) {
    const std::string file = engine::Format(engine::Culture::Invariant(), "Terrain{0:00}", number);
    const std::optional<engine::Image> picture = BundleCache::LoadImage("tworld/HD/" + zone, file, kBundle);
    const std::optional<std::vector<float>> heights = picture ? PieceHeights(*picture) : std::nullopt;
    // A picture that is absent and one of the wrong shape both end here, before any child is
    // created.
    if (!heights) {
        Log::Warning("no height picture for tworld/HD/" + zone + "/" + file + ": the piece stays empty");
        return;
    }
    const int n = picture->width();
    SceneObject& go = root.CreateChild("Terrain");
    go.SetLayer(TW_TerrainPart::TerrainLayer);
    go.transform().SetLocalPosition(PieceCorner(number));
    auto& terrain = go.AddComponent<engine::Terrain>();
    auto data = std::make_shared<engine::TerrainData>();
    data->SetHeightmapResolution(n);
    data->SetSize(Vec3(PieceSize, TW_TerrainPart::VerticalSize, PieceSize));
    data->SetHeights(*heights);
    data->SetTerrainLayers(PieceLayers());
    // n samples bound n - 1 cells, and each cell gets one set of weights: 257 samples give 256
    // cells of about 74 m.
    const int m = n - 1;
    data->SetAlphamapResolution(m);
    std::vector<float> mix(static_cast<size_t>(m) * m * 5);
    const Vec3 corner = PieceCorner(number);
    const float cell = PieceSize / m;
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            // A cell takes the surface of its south-west sample.
            const float surface = picture->GetPixel(c, r).b;
            // The stored fraction is measured from the terrain's base, so the sea level is taken
            // off to get the height CellMix expects. Heights have a row stride of n, the weights
            // below one of m.
            const float altitude = (*heights)[static_cast<size_t>(r) * n + c] * TW_TerrainPart::VerticalSize - TW_TerrainPart::SeaLevel;
            const auto w = CellMix(surface, altitude, corner.x + c * cell, corner.z + r * cell);
            // The five weights of a cell lie side by side, cell after cell along the row.
            for (int l = 0; l < 5; ++l) mix[(static_cast<size_t>(r) * m + c) * 5 + l] = w[l];
        }
    data->SetAlphamaps(mix);
    terrain.terrainData = data;
    terrain.basemapDistance = 12000;
    std::vector<float> metres(heights->size());
    // The collider takes metres where the terrain data takes fractions. Both come from the same
    // samples and spacing, so what is seen and what is hit agree.
    for (size_t i = 0; i < metres.size(); ++i) metres[i] = (*heights)[i] * TW_TerrainPart::VerticalSize;
    go.AddComponent<engine::HeightfieldCollider>().SetHeights(n, n, std::move(metres), engine::Vec2(cell, cell));
}

void TW_ZoneHDTemplates::BuildElements(SceneObject& root, const TW_ZoneHD& zone) {
    const std::vector<TW_ZoneElement> elements = Elements(zone.ID);
    if (elements.empty()) Log::Warning("no elements for the zone " + zone.ID);
    // Made once at the first build and then shared by the piers of all zones, so a change to it
    // shows on each of them.
    static const auto concrete = [] {
        auto m = std::make_shared<engine::Material>();
        m->name = "Pier";
        m->color = engine::Color(0.62f, 0.61f, 0.58f, 1);
        return m;
    }();
    // The world database's landmarks on the zone's ground, as the streamed tiles place them.
    const float half = Grid * PieceSize / 2;
    for (const auto& b : TW_Main::LoadBuildings()) {
        if (!b) continue;
        const Vec3 p = PlanePosition(zone, b->Latitude, b->Longitude);
        // Landmarks come from the whole world, so those outside the zone's square, 47500 m each
        // way from the centre, are dropped. One without a template is skipped silently, unlike a
        // model element.
        if (std::abs(p.x) >= half || std::abs(p.z) >= half || !engine::Templates::Has(b->ResourceName)) continue;
        engine::Runtime::Current().Instantiate(b->ResourceName, Vec3(p.x, 2, p.z), engine::kIdentity, &root.transform());
    }
    for (const TW_ZoneElement& e : elements) {
        Vec3 p = PlanePosition(zone, e.latitude, e.longitude);
        const engine::Quat facing = engine::Euler(0, e.heading, 0);
        switch (e.kind) {
            case TW_ZoneElement::Kind::Target: {
                // The airport's own template where it has one (runway zones, pieces, halos), as
                // on the streamed tiles; a bare named point otherwise.
                if (TW_TerrainPart::PlaceAirport(e.name, Vec3(p.x, 2, p.z), root.transform())) break;
                SceneObject& node = root.CreateChild(e.name);
                p.y = GroundOrSea(p);
                node.transform().SetLocalPosition(p);
                node.transform().SetLocalRotation(facing);
                AddTarget(node, e.name);
                break;
            }
            case TW_ZoneElement::Kind::Pier: {
                // A quay standing on the basin floor, its deck at the mooring height.
                constexpr float depth = 12;
                SceneObject& node = root.CreateChild("Pier_" + e.name);
                // The box is centred on its node: 14.5 m high with its centre at 2.5 - 7.25 =
                // -4.75, it reaches from -12 up to the deck at 2.5.
                p.y = TW_ZoneElement::PierDeck - (depth + TW_ZoneElement::PierDeck) / 2;
                node.transform().SetLocalPosition(p);
                node.transform().SetLocalRotation(facing);
                // Length goes on z because heading 0 faces along z; the rotation then turns it to
                // the heading.
                const Vec3 size(e.width, depth + TW_ZoneElement::PierDeck, e.length);
                node.AddComponent<engine::MeshFilter>().mesh = engine::Primitives::Box(size, concrete->color);
                node.AddComponent<engine::MeshRenderer>().SetSharedMaterial(concrete);
                node.AddComponent<engine::BoxCollider>().SetSize(size);
                break;
            }
            case TW_ZoneElement::Kind::Dock: {
                // The mooring point on the pier's edge; a rope's trigger finds it by its "DK" name.
                SceneObject& node = root.CreateChild(e.name);
                p.y = TW_ZoneElement::PierDeck;
                node.transform().SetLocalPosition(p);
                node.transform().SetLocalRotation(facing);
                auto& box = node.AddComponent<engine::BoxCollider>();
                box.SetSize(Vec3(2, 2, 2));
                // Raised by half its height, so the box stands on the deck instead of sinking
                // halfway into it.
                box.SetCenter(Vec3(0, 1, 0));
                break;
            }
            case TW_ZoneElement::Kind::Model: {
                // A missing template costs only this element; the rest of the set is still built.
                if (!engine::Templates::Has(e.name)) {
                    Log::Warning("no template " + e.name + " for the zone " + zone.ID);
                    break;
                }
                p.y = GroundOrSea(p);
                engine::Runtime::Current().Instantiate(e.name, p, facing, &root.transform());
                break;
            }
        }
    }
}

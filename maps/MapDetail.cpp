// The world map's detail and airspace layers.
#include "maps/MapDetail.h"

#include <cstdio>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "maps/MapInGame.h"
#include "world/BundleCache.h"

using namespace engine;

namespace {
constexpr const char* kHeightsFolder = "tworld/heights";

// Brings v into 0..n-1 for a positive n. C++ keeps the sign of the dividend in %, so -1 with n =
// 64 gives -1, then 63 after adding n; the second % brings values that were already positive back
// into range.
int Wrap(int v, int n) { return ((v % n) + n) % n; }

// The format must take exactly two ints. A result longer than 63 characters is cut off.
std::string TwoDigits(const char* format, int a, int b) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

// An all-sea height image, for a scene that gives no stand-in of its own.
MapDetail::Asset SeaImage() {
    Image sea(MapDetail::kBlockPixels, MapDetail::kBlockPixels, Color(0.05f, 1, 0, 1));
    return std::make_shared<const std::vector<uint8_t>>(sea.EncodePng());
}
}  // namespace

// Wraps without blending: column 64 becomes 0 and -1 becomes 63. Rows wrap in the same way at 42.
int MapDetail::LerpQuadroX(int tx) { return Wrap(tx, kColumns); }
int MapDetail::LerpQuadroY(int ty) { return Wrap(ty, kRows); }

std::string MapDetail::HeightPath(int column, int row) {
    return TwoDigits("tworld/heights/heightdata_%02d_%02d", column, row);
}

void MapDetail::Start() {
    World = std::make_shared<Texture>(Image(kBlocks * kBlockPixels, kBlocks * kBlockPixels, Colors::black), kTextureName);
    World->mipmaps = false;
    World->wrap = TextureWrap::Clamp;
    World->filter = TextureFilter::Bilinear;
    // Registered before the material is given the texture, since the material refers to it by
    // name.
    TextureRegistry::Register(kTextureName, World);
    if (auto* r = sceneObject().GetComponent<MeshRenderer>())
        if (const MaterialPtr& m = r->sharedMaterial()) m->SetTexture("_MainTex", kTextureName);
    if (!emptyElevationMap) emptyElevationMap = SeaImage();
    // The layer stays hidden until a pass has filled the whole texture.
    SetVisible(false);
    loadRequestReference = 0;
}

void MapDetail::SetVisible(bool on) {
    if (auto* r = sceneObject().GetComponent<MeshRenderer>()) r->SetEnabled(on);
}

// Finds the block under the view, then decides on the detail and airspace layers separately. A new
// block always outdates the pass in progress, but a new pass starts only once the map rests and is
// zoomed in far enough.
void MapDetail::isMapMoving(bool isMoving) {
    if (!enabled() || !sceneObject().activeInHierarchy()) return;
    const Camera* cam = cameraRef.get();
    const SceneObject* quad = map.get();
    if (!cam || !quad) return;
    const float o = cam->orthographicSize;
    const Vec3 p = quad->transform().localPosition();
    // 64 quadros over the map's 4 units, 42 over its 2.625; the block starts two quadros left of
    // and below the one under the view centre. Positions of any size wrap onto the grid.
    float a = p.x - 0.125f + 2;
    // One map width is added because the cast below truncates toward zero: a = -0.03 would give i
    // = 0, while 3.97 gives 63, the right neighbour on the grid.
    if (a < 0) a += 4;
    const int i = static_cast<int>(16 * a);
    // With the map centred, p.x = 0 gives a = 1.875, i = 30 and column 30.
    quadro_x = Wrap(60 - i, kColumns);
    const int j = static_cast<int>(16 * (p.y + 1.3125f));
    // At p.y = 0, j is 21 and the row is 19. Column 30 and row 19 are therefore the block for
    // which the layer's offset below is zero.
    quadro_y = Wrap(40 - j, kRows);

    if (quadro_x != old_quadroX || quadro_y != old_quadroY) {
        loadRequestReference = static_cast<float>(Time::time());
        // While the map moves, old_quadroX and old_quadroY stay behind, so this branch is taken
        // again on later calls and the load starts when the movement ends.
        ++requestSerial_;
        if (!isMoving && o < kShowBelow) {
            newDetailMapDelta = Vec3((quadro_x - 30) * 0.015625f, (quadro_y - 19) / 42.0f, -0.01f);
            // The view is over the other copy of the map: the layer goes one map width across.
            if (p.x > 1.9375f) newDetailMapDelta.x -= 1;
            else if (p.x < -2.0625f) newDetailMapDelta.x += 1;
            old_quadroX = quadro_x;
            old_quadroY = quadro_y;
            // Started after the stamp and serial have changed, because the pass takes both as its
            // own and stops once they differ.
            StartCoroutine(LoadDetail());
        } else if (o >= kShowBelow) {
            SetVisible(false);
        }
    }

    // The pair -1, -1 means that no airspace is held. Zooming out restores it, so the next zoom in
    // loads the meshes again even over the same block.
    const bool airspaceHeld = airspace_quadro_x != -1 || airspace_quadro_y != -1;
    if (o >= kAirspaceBelow && airspaceHeld) {
        Log::Info("airspace off at " + std::to_string(airspace_quadro_x) + "," + std::to_string(airspace_quadro_y) +
                  " size " + std::to_string(o));
        for (auto* h : {&Airspace00, &Airspace10, &Airspace01, &Airspace11})
            if (MeshFilter* f = h->get()) f->mesh.reset();
        airspace_quadro_x = airspace_quadro_y = -1;
    } else if (o < kAirspaceBelow && (airspace_quadro_x != quadro_x || airspace_quadro_y != quadro_y)) {
        Log::Info("airspace for " + std::to_string(quadro_x) + "," + std::to_string(quadro_y));
        StartCoroutine(UpdateAirspace(quadro_x, quadro_y));
    }
}

MapDetail::Asset MapDetail::Cached(const std::string& path) const {
    for (const auto& [key, asset] : assetCache)
        if (key == path) return asset;
    return nullptr;
}

// An entry that is replaced keeps its place, and with it its rank when TrimCache cuts from the
// end.
void MapDetail::Remember(const std::string& path, Asset asset) {
    for (auto& entry : assetCache)
        if (entry.first == path) {
            entry.second = std::move(asset);
            return;
        }
    assetCache.emplace_back(path, std::move(asset));
}

// Runs when a pass ends or is given up, not after each image, so the cache can exceed kCacheSize
// meanwhile; a full pass can add 16 entries.
void MapDetail::TrimCache() {
    // The images that came in first stay: a pan back and forth over one area keeps its block.
    while (assetCache.size() > kCacheSize) assetCache.pop_back();
}

// Rebuilds the texture for the current block. When the view moved by one quadro, the pixels still
// in view are shifted and only the four blocks of the new edge are loaded; any other move loads
// all sixteen. The layer is moved and shown only at the end, and only if no newer request has
// come.
Routine MapDetail::LoadDetail() {
    const float stamp = loadRequestReference;
    const long serial = requestSerial_;
    const int qx = quadro_x, qy = quadro_y;
    Image& picture = World->image;
    constexpr int B = kBlockPixels;
    std::vector<std::pair<int, int>> blocks;
    // The neighbour is taken on the wrapped grid: after row 41 comes row 0, which still counts as
    // a single step.
    if (qx == textured_QuadroX && qy == LerpQuadroY(textured_QuadroY + 1)) {
        picture.CopyRegion(0, B, 4 * B, 3 * B, 0, 0);  // the view moved up: rows 1..3 become 0..2
        for (int bx = 0; bx < kBlocks; ++bx) {
            for (int by = 0; by < 3; ++by) blockSource[bx][by] = blockSource[bx][by + 1];
            blocks.emplace_back(bx, 3);
        }
    } else if (qx == textured_QuadroX && qy == LerpQuadroY(textured_QuadroY - 1)) {
        picture.CopyRegion(0, 0, 4 * B, 3 * B, 0, B);
        for (int bx = 0; bx < kBlocks; ++bx) {
            // Runs downward so that each entry is read before it is overwritten; counting up would
            // spread row 0 over all the rows.
            for (int by = 3; by > 0; --by) blockSource[bx][by] = blockSource[bx][by - 1];
            blocks.emplace_back(bx, 0);
        }
    } else if (qy == textured_QuadroY && qx == LerpQuadroX(textured_QuadroX + 1)) {
        picture.CopyRegion(B, 0, 3 * B, 4 * B, 0, 0);  // the view moved right: columns 1..3 become 0..2
        for (int by = 0; by < kBlocks; ++by) {
            for (int bx = 0; bx < 3; ++bx) blockSource[bx][by] = blockSource[bx + 1][by];
            blocks.emplace_back(3, by);
        }
    } else if (qy == textured_QuadroY && qx == LerpQuadroX(textured_QuadroX - 1)) {
        picture.CopyRegion(0, 0, 3 * B, 4 * B, B, 0);
        for (int by = 0; by < kBlocks; ++by) {
            // From the right to the left for the same reason.
            for (int bx = 3; bx > 0; --bx) blockSource[bx][by] = blockSource[bx - 1][by];
            blocks.emplace_back(0, by);
        }
    } else {
        for (int bx = 0; bx < kBlocks; ++bx)
            for (int by = 0; by < kBlocks; ++by) blocks.emplace_back(bx, by);
    }
    // Grid numbers are never negative, so -100 matches none of the four one-step cases. If this
    // pass is given up halfway, the next one loads the full block instead of shifting half-filled
    // pixels.
    textured_QuadroX = textured_QuadroY = -100;  // incomplete until the pass ends
    lastPassBlocks.clear();

    for (const auto& [bx, by] : blocks) {
        // The wait spreads the decoding over frames, and the check after it keeps an outdated pass
        // from writing into a picture that a newer pass has taken over.
        co_await NextFrame();
        if (!Current(stamp, serial)) {
            TrimCache();
            co_return;
        }
        // Blocks past the grid's edge come from its other side: qx = 62 with bx = 3 reads column
        // 1.
        const std::string path = HeightPath(LerpQuadroX(qx + bx), LerpQuadroY(qy + by));
        Asset asset = Cached(path);
        if (!asset) {
            if (Resources::Exists(path))
                if (auto bytes = Resources::LoadBytes(path)) asset = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
            if (!asset) {
                const std::string name = path.substr(path.rfind('/') + 1);
                if (auto request = BundleCache::LoadFromBundleAsync(kHeightsFolder, name, kBundle)) {
                    co_await WaitUntil{[request] { return request->isDone; }};
                    // Frames may have passed during the bundle load, so the request is checked
                    // again before anything is stored or written.
                    if (!Current(stamp, serial)) {
                        TrimCache();
                        co_return;
                    }
                    if (request->asset) asset = std::make_shared<const std::vector<uint8_t>>(std::move(request->bytes));
                }
            }
            if (!asset) asset = emptyElevationMap;
            Remember(path, asset);
        }
        WritePixel(asset, bx, by);
        blockSource[bx][by] = path;
        lastPassBlocks.emplace_back(bx, by);
    }
    TrimCache();
    co_await NextFrame();
    if (Current(stamp, serial)) {
        // isMapMoving raises the serial whenever it meets a new block, so for a current pass these
        // still equal qx and qy.
        textured_QuadroX = quadro_x;
        textured_QuadroY = quadro_y;
        // The change is marked in the same step that moves the layer, so the new picture and its
        // new place belong together.
        World->MarkChanged();
        // The camera may have zoomed out during the load, so its size is tested again here.
        if (const Camera* cam = cameraRef.get(); cam && cam->orthographicSize < kShowBelow) SetVisible(true);
        currentMapDelta = newDetailMapDelta;
        sceneObject().transform().SetLocalPosition(currentMapDelta);
        ++passesCompleted;
    }
    co_await NextFrame();
}

void MapDetail::WritePixel(const Asset& asset, int blockX, int blockY) {
    if (!World || blockX < 0 || blockY < 0 || blockX >= kBlocks || blockY >= kBlocks) return;
    constexpr int B = kBlockPixels;
    std::optional<Image> decoded;
    if (asset && !asset->empty()) decoded = Image::Decode(*asset, "detail height image");
    // Starts as open sea, which is what remains when the asset is null, empty or cannot be
    // decoded.
    Image block(B, B, MapInGame::PictureColour(Color(0.05f, 1, 0, 1)));
    if (decoded && !decoded->empty()) {
        // Another size is sampled onto the block's 256 × 256 pixels.
        const int w = decoded->width(), h = decoded->height();
        for (int y = 0; y < B; ++y)
            for (int x = 0; x < B; ++x) block.SetPixel(x, y, MapInGame::PictureColour(decoded->GetPixel(x * w / B, y * h / B)));
    } else if (!warnedDecode_) {
        // Set once and not cleared, so many bad images give a single line in the log.
        warnedDecode_ = true;
        Log::Warning("map detail: a height image could not be read; that block shows open sea");
    }
    World->image.Paste(block, blockX * B, blockY * B);
}

std::shared_ptr<Mesh> MapDetail::LoadAirspaceMesh(int column, int row) {
    // The meshes come as templates; none ship with the game, so the holders usually stay empty.
    const std::string name = TwoDigits("tworld/menu/Airspaces/Airspaces_%02d_%02d", column, row);
    if (!Templates::Find(name)) return nullptr;
    Runtime& rt = Runtime::Current();
    SceneObject* o = rt.Instantiate(name);
    if (!o) return nullptr;
    const MeshFilter* f = o->GetComponentInChildren<MeshFilter>(true);
    std::shared_ptr<Mesh> mesh = f ? f->mesh : nullptr;
    // The shared pointer taken above keeps the mesh alive after its temporary object is destroyed.
    rt.Destroy(o);
    return mesh;
}

Routine MapDetail::UpdateAirspace(int qx, int qy) {
    // Recorded before the first wait, so later calls of isMapMoving for this block do not start
    // the same load again.
    airspace_quadro_x = qx;
    airspace_quadro_y = qy;
    struct Slot {
        Ref<MeshFilter>* holder;
        int dx, dy;
    };
    // Offsets 1 and 2 pick the middle 2 × 2 of the 4 × 4 block: for block 30, 19 these are columns
    // 31 and 32 and rows 20 and 21.
    const Slot slots[] = {{&Airspace00, 1, 1}, {&Airspace10, 2, 1}, {&Airspace01, 1, 2}, {&Airspace11, 2, 2}};
    for (const Slot& s : slots) {
        if (qx != quadro_x || qy != quadro_y) co_return;
        co_await NextFrame();  // the load of one mesh
        // The view may have moved on during the wait; going on would put a mesh of the old area
        // into a holder that the newer load fills.
        if (qx != quadro_x || qy != quadro_y) co_return;
        if (MeshFilter* f = s.holder->get()) f->mesh = LoadAirspaceMesh(qx + s.dx, qy + s.dy);
    }
    Log::Info("airspace loaded for " + std::to_string(qx) + "," + std::to_string(qy));
}

// The snapshot, the blur passes and the end message.
#include "cockpit/ScreenBlurBase.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiTexture.h"

using namespace engine;

namespace {

// Takes a reduced picture of the source camera and softens it over successive frames. OnEnable
// sizes the picture and requests it: without a source or renderer a plain fill is captured at
// once, otherwise a temporary camera draws into target_ and Update waits for the pixels. Both ways
// end in Capture, which fills colors and the texture and sets bluring. Update then blurs colors
// and copies them to the texture until the last pass calls DoAtEnd.
constexpr int kDepthBits = 24;

}  // namespace

ScreenBlurBase::~ScreenBlurBase() { DropSnapshotCamera(); }

ScreenBlurBase::Size ScreenBlurBase::SnapshotSize(int screenWidth, int screenHeight) {
    // The integer division comes first, so the result is even: 1920 × 1080 gives 240 × 134.
    return {std::max(2, screenWidth / 16 * 2), std::max(2, screenHeight / 16 * 2)};
}

void ScreenBlurBase::BlurPass(std::vector<Color32>& px, int w, int h) {
    // A picture without inner pixels, or a vector too short for w × h, is left as it is.
    if (w < 3 || h < 3 || static_cast<int>(px.size()) < w * h) return;
    auto at = [&](int x, int y) -> Color32& { return px[static_cast<size_t>(y) * w + x]; };
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const Color32 &l = at(x - 1, y), &r = at(x + 1, y), &below = at(x, y - 1), &above = at(x, y + 1);
            Color32& c = at(x, y);
            auto mix = [](int right, int centre, int left, int down, int up) {
                // The weights add up to 6, so a flat area keeps its colour: a centre of 60 among
                // zeros becomes 20. Fractions are dropped.
                return static_cast<uint8_t>((right + 2 * centre + left + down + up) / 6);
            };
            c = {mix(r.r, c.r, l.r, below.r, above.r), mix(r.g, c.g, l.g, below.g, above.g),
                 mix(r.b, c.b, l.b, below.b, above.b), 255};
        }
}

void ScreenBlurBase::OnEnable() {
    bluring = false;
    // The new picture may arrive only in a later Update, so the old one is taken off the widget
    // first.
    if (UiTexture* widget = uiTexture.get()) widget->SetTexture(nullptr);
    const Size size = SnapshotSize(Screen::width, Screen::height);
    width = size.width;
    height = size.height;
    TakeSnapshot();
}

void ScreenBlurBase::OnDisable() {
    DropSnapshotCamera();
    bluring = false;
}

void ScreenBlurBase::TakeSnapshot() {
    DropSnapshotCamera();
    InitCamera();
    Camera* source = sourceCamera.get();
    // Without a window nothing is drawn: the snapshot is the camera's plain background.
    if (!source || !Runtime::Current().FindSystem<GlRenderer>()) {
        const Color fill = source ? source->backgroundColor.WithAlpha(1) : Colors::black;
        UnsetCamera();
        Capture(Image(width, height, fill));
        return;
    }
    target_ = std::make_unique<RenderTexture>(width, height, kDepthBits);
    target_->name = "ScreenBlurSnapshot";
    // Asks for the pixels back; Update polls target_->snapshot until they are there.
    target_->readBackRequested = true;
    SceneObject& o = Runtime::Current().CreateObject("ScreenBlurCamera");
    o.transform().SetPositionAndRotation(source->transform().position(), source->transform().rotation());
    Camera& cam = o.AddComponent<Camera>();
    cam.fieldOfView = source->fieldOfView;
    cam.nearClipPlane = source->nearClipPlane;
    cam.farClipPlane = source->farClipPlane;
    cam.cullingMask = source->cullingMask;
    cam.orthographic = source->orthographic;
    cam.orthographicSize = source->orthographicSize;
    cam.clearFlags = source->clearFlags;
    cam.backgroundColor = source->backgroundColor;
    cam.imageEffects = source->imageEffects;
    cam.lensFlare = source->lensFlare;
    cam.targetTexture = target_.get();
    cam.renderOnDemand = true;
    cam.Render();
    snapshotCamera_.Reset(&o);
    // The copy holds the settings of this moment, so the source can go back at once.
    UnsetCamera();
}

void ScreenBlurBase::DropSnapshotCamera() {
    if (SceneObject* o = snapshotCamera_.get()) {
        // The camera was given a bare pointer to target_, so it is cleared before target_ is freed
        // below.
        if (auto* cam = o->GetComponent<Camera>()) cam->targetTexture = nullptr;
        if (Runtime::HasCurrent()) Runtime::Current().Destroy(o);
    }
    snapshotCamera_.Reset();
    target_.reset();
}

void ScreenBlurBase::Capture(const Image& picture) {
    // The size follows the picture, because BlurPass and ApplyColors index colors by width and
    // height.
    width = picture.width();
    height = picture.height();
    captured = std::make_shared<Texture>(picture, "ScreenBlur");
    captured->mipmaps = false;
    captured->filter = TextureFilter::Trilinear;
    captured->wrap = TextureWrap::Clamp;
    // The colours without alpha: the snapshot is red, green and blue only.
    const std::vector<uint8_t>& bytes = picture.Pixels();
    colors.assign(static_cast<size_t>(width) * height, Color32{});
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = {bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], 255};
    ApplyColors();
    if (UiTexture* widget = uiTexture.get()) widget->SetTexture(captured);
    times = 0;
    bluring = true;
}

void ScreenBlurBase::ApplyColors() {
    if (!captured) return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color32& c = colors[static_cast<size_t>(y) * width + x];
            captured->image.SetPixel(x, y, Color::FromBytes(c.r, c.g, c.b, c.a));
        }
    captured->MarkChanged();
}

void ScreenBlurBase::Update() {
    if (target_ && target_->snapshot) {
        // The picture is moved out first, since DropSnapshotCamera frees the target that holds it.
        Image picture = std::move(*target_->snapshot);
        DropSnapshotCamera();
        Capture(picture);
        return;
    }
    if (!bluring) return;
    BlurPass(colors, width, height);
    ApplyColors();
    // times grows after passes 0 to 9, and the pass run at 10 ends the blur. bluring is cleared
    // before DoAtEnd, so a new Capture made from there would keep its own flag.
    if (times >= kLastPass) {
        bluring = false;
        DoAtEnd();
    } else {
        ++times;
    }
}

void ScreenBlurBase::DoAtEnd() {
    if (SceneObject* o = AtEndTargetObject.get(); o && !AtEndTargetMessage.empty()) o->SendMessage(AtEndTargetMessage);
}

// The UI root: virtual screen, layout of the tree into panel runs, drawing and picking.
#include "engine/ui/UiRoot.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Turns a tree of widgets into a flat draw list, then draws and hit-tests from it. Layout walks
// the objects through Visit and Resolve, which store each widget's rectangle, pixel transform and
// tint and file it into a panel's run. The sorted runs are flattened into drawOrder_ and drawRun_,
// two arrays that share an index. Emit walks them forwards and Pick backwards, so both depend on
// the last Layout, and the raw widget pointers must stay valid until the next one.
PixelRect ToPixelRect(const UiRect& r) {
    // Rounds outwards so partly covered edge pixels stay inside: 10.2 to 19.5 becomes x 10 with
    // width 10.
    int x0 = static_cast<int>(std::floor(r.min.x)), y0 = static_cast<int>(std::floor(r.min.y));
    int x1 = static_cast<int>(std::ceil(r.max.x)), y1 = static_cast<int>(std::ceil(r.max.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

// The root spans the whole virtual screen; without a hit area it lets Pick return null over empty
// space.
void UiRoot::Awake() { hitArea = false; }

void UiRoot::OnEnable() { sceneObject().scene().runtime().System<UiSystem>().AddRoot(this); }
// FindSystem: while the runtime tears down, no new system is made just to forget a root.
void UiRoot::OnDisable() {
    if (auto* ui = sceneObject().scene().runtime().FindSystem<UiSystem>()) ui->RemoveRoot(this);
}
void UiRoot::OnDestroy() { OnDisable(); }

void UiRoot::Layout(int screenWidth, int screenHeight) {
    // Each widget resolved in this pass is stamped with this number; one skipped under an inactive
    // object keeps an older number.
    ++layoutId_;
    PixelRect s = safeArea;
    if (s.width <= 0 || s.height <= 0) s = {0, 0, screenWidth, screenHeight};
    float vh = virtualHeight > 0 ? static_cast<float>(virtualHeight) : 768.0f;
    // A 2048 by 1536 window with 768 virtual units gives a scale of 2 and a virtual width of 1024.
    scale_ = s.height > 0 ? s.height / vh : 1.0f;
    float vw = s.width / scale_;
    Vec2 centre(s.x + s.width * 0.5f, s.y + s.height * 0.5f);

    // The root's own rectangle is the virtual screen; its anchors and offsets do not apply.
    Widget& self = *this;
    self.rect_ = {Vec2(-vw * 0.5f, -vh * 0.5f), Vec2(vw * 0.5f, vh * 0.5f)};
    self.toPixels_ = Affine2::Translate(centre) * Affine2::Scale(Vec2(scale_));
    Color tint = color * Color(1, 1, 1, alpha);
    self.tint_ = tint * selfColor;
    self.treeAlpha_ = tint.a;
    self.rootRef_.Reset(this);
    self.layoutId_ = layoutId_;
    self.visible_ = isActiveAndEnabled();

    // Only the count is reset: the runs stay allocated and OpenRun refills them, so their widget
    // lists keep their capacity.
    runCount_ = 0;
    drawOrder_.clear();
    drawRun_.clear();
    int order = 0;
    Context ctx{self.toPixels_, self.rect_, tint, 0};
    ctx.run = OpenRun(*this, ctx, self.toPixels_, self.rect_, order++);
    self.panel_ = this;
    for (auto& child : sceneObject().children()) Visit(*child, ctx, order);

    runOrder_.resize(runCount_);
    for (size_t i = 0; i < runCount_; ++i) runOrder_[i] = i;
    // Stable, so panels of equal depth keep the order in which the tree walk opened them.
    std::stable_sort(runOrder_.begin(), runOrder_.end(), [this](size_t a, size_t b) {
        return runs_[a].panel->depth < runs_[b].panel->depth;
    });
    for (size_t r : runOrder_) {
        auto& widgets = runs_[r].widgets;
        // Within a depth, widgets of one texture draw together: one batch per atlas and clip.
        textures_.clear();
        for (auto& e : widgets) {
            const void* t = e.widget->renderTarget() ? static_cast<const void*>(e.widget->renderTarget())
                                                     : static_cast<const void*>(e.widget->texture());
            auto it = std::find(textures_.begin(), textures_.end(), t);
            // Textures A, B, A get groups 0, 1, 0, so at equal depth the sort below yields A, A,
            // B.
            e.group = static_cast<int>(it - textures_.begin());
            if (it == textures_.end()) textures_.push_back(t);
        }
        std::sort(widgets.begin(), widgets.end(), [](const auto& a, const auto& b) {
            if (a.widget->depth != b.widget->depth) return a.widget->depth < b.widget->depth;
            // Texture outranks tree order here, so overlapping widgets with different textures
            // need different depths to fix which one is on top.
            if (a.group != b.group) return a.group < b.group;
            return a.order < b.order;
        });
        for (auto& e : widgets) {
            drawOrder_.push_back(e.widget);
            drawRun_.push_back(r);
        }
    }
}

size_t UiRoot::OpenRun(Panel& p, const Context& parent, const Affine2& toPixels, const UiRect& rect, int order) {
    // Growing runs_ can move its elements, which is why runs are passed around as indices and not
    // as references.
    if (runCount_ == runs_.size()) runs_.emplace_back();
    PanelRun& run = runs_[runCount_];
    run.panel = &p;
    run.order = order;
    run.widgets.clear();
    // The root's run has no parent: its context names run 0, which is the run being opened.
    bool first = runCount_ == 0;
    run.clipped = !first && runs_[parent.run].clipped;
    run.soft = Vec2(0);
    if (run.clipped) {
        run.clip = runs_[parent.run].clip;
        run.soft = runs_[parent.run].soft;
    }
    if (p.clipping) {
        UiRect bounds = toPixels.Bounds(rect);
        // A nested panel can only narrow the clip it inherits. A rotated panel clips to the
        // upright box around its corners.
        run.clip = run.clipped ? run.clip.Intersect(bounds) : bounds;
        run.clipped = true;
        // Replaces the inherited softness. Only the root's scale converts it to pixels; the
        // panel's own scale does not widen the fade.
        run.soft = glm::max(Vec2(0), p.clipSoftness * scale_);
    }
    return runCount_++;
}

// Parents are resolved before their children, and an inactive object drops its whole subtree. An
// object without a widget hands its parent's context on unchanged.
void UiRoot::Visit(SceneObject& obj, const Context& parent, int& order) {
    if (!obj.activeInHierarchy() || obj.destroyed()) return;
    Context here = parent;
    if (Widget* w = obj.GetComponent<Widget>()) Resolve(*w, parent, here, order);
    for (auto& child : obj.children()) Visit(*child, here, order);
}

void UiRoot::Resolve(Widget& w, const Context& parent, Context& out, int& order) {
    w.rootRef_.Reset(this);  // before the rectangle: a label sizing itself reads the root's scale
    const UiRect& pr = parent.rect;
    Vec2 aMin = pr.min + w.anchorMin * pr.size(), aMax = pr.min + w.anchorMax * pr.size();
    // When OnRectResolved returns true the rectangle is worked out again from the widget's current
    // values. Two passes are the limit, so a widget that keeps returning true cannot loop.
    for (int pass = 0; pass < 2; ++pass) {
        // size adds to the anchor span: anchors 0 and 1 in a parent 100 wide with size -20 give
        // 80, while equal anchors give size itself.
        Vec2 span = aMax - aMin + w.size;
        Vec2 pivotAt = aMin + (aMax - aMin) * w.pivot + w.position;
        // The pivot is the origin of the widget's own units, so rotation and scale turn about it.
        w.rect_ = {-w.pivot * span, (Vec2(1) - w.pivot) * span};
        Affine2 local = Affine2::Translate(pivotAt) * Affine2::Rotate(w.rotation) * Affine2::Scale(w.scale);
        w.toPixels_ = parent.toPixels * local;
        if (!w.OnRectResolved()) break;
    }
    Color tint = parent.tint * w.color * Color(1, 1, 1, w.alpha);
    // selfColor colours this widget alone; children inherit tint without it.
    w.tint_ = tint * w.selfColor;
    w.treeAlpha_ = tint.a;
    w.layoutId_ = layoutId_;
    w.visible_ = w.isActiveAndEnabled();
    out.toPixels = w.toPixels_;
    out.rect = w.rect_;
    out.tint = tint;
    int mine = order++;
    // A panel joins the run it opens, so its own clip applies to it as well. Later siblings still
    // get the parent's run, because only out changes.
    if (auto* p = dynamic_cast<Panel*>(&w)) out.run = OpenRun(*p, parent, w.toPixels_, w.rect_, mine);
    w.panel_ = runs_[out.run].panel;
    // A disabled widget is neither drawn nor picked, yet its children still use its rectangle,
    // transform and tint.
    if (w.visible_) runs_[out.run].widgets.push_back({mine, 0, &w});
}

void UiRoot::Emit(OverlayList& list) {
    if (!isActiveAndEnabled()) return;
    for (size_t i = 0; i < drawOrder_.size(); ++i) {
        Widget* w = drawOrder_[i];
        if (w->tint_.a <= 0) continue;
        const std::vector<UiVertex>& mesh = w->Mesh();
        if (mesh.size() < 4) continue;
        const PanelRun& run = runs_[drawRun_[i]];
        PixelRect clip;
        if (run.clipped) clip = ToPixelRect(run.clip);
        OverlayCommand& cmd = list.Command(w->texture(), w->renderTarget(), OverlayBlend::Alpha,
                                           run.clipped ? &clip : nullptr);
        const Affine2& m = w->toPixels_;
        Color tint = w->tint_;
        auto corner = [&](const UiVertex& v) { return OverlayVertex{m.Apply(v.position), v.uv, v.color * tint}; };
        bool soft = run.clipped && (run.soft.x > 0 || run.soft.y > 0);
        // Four vertices make one quad; a remainder of fewer than four is ignored.
        for (size_t q = 0; q + 3 < mesh.size(); q += 4) {
            OverlayVertex v[4] = {corner(mesh[q]), corner(mesh[q + 1]), corner(mesh[q + 2]), corner(mesh[q + 3])};
            if (soft) EmitSoft(list, cmd, run, v);
            else list.AddQuad(cmd, v[0], v[1], v[2], v[3]);
        }
    }
}

namespace {
// How much of a soft clip edge's fade a pixel point keeps: 0 on the edge, 1 past the fade.
float Fade(const UiRect& clip, Vec2 soft, Vec2 p) {
    float f = 1;
    // The axes multiply: with a fade of 10, a point 5 pixels inside both the left and bottom edges
    // keeps 0.25. An axis without softness is skipped, which also avoids dividing by zero.
    for (int i = 0; i < 2; ++i)
        if (soft[i] > 0) f *= std::clamp(std::min(p[i] - clip.min[i], clip.max[i] - p[i]) / soft[i], 0.0f, 1.0f);
    return f;
}
OverlayVertex Blend(const OverlayVertex* q, float s, float t) {
    // Bilinear over an axis-aligned quad: s across (bl to br), t up (bl to tl).
    auto mix2 = [&](auto a, auto b, auto c, auto d) { return (a * (1 - s) + b * s) * (1 - t) + (d * (1 - s) + c * s) * t; };
    return {mix2(q[0].position, q[1].position, q[2].position, q[3].position),
            mix2(q[0].uv, q[1].uv, q[2].uv, q[3].uv),
            mix2(q[0].color, q[1].color, q[2].color, q[3].color)};
}
}  // namespace

// Takes corners in the order bottom left, bottom right, top right, top left, and splits an upright
// quad into at most nine pieces.
void UiRoot::EmitSoft(OverlayList& list, OverlayCommand& cmd, const PanelRun& run, const OverlayVertex* q) {
    const UiRect& c = run.clip;
    Vec2 p0 = q[0].position, p2 = q[2].position;
    bool aligned = std::abs(q[0].position.y - q[1].position.y) < 1e-3f && std::abs(q[1].position.x - q[2].position.x) < 1e-3f &&
                   std::abs(q[2].position.y - q[3].position.y) < 1e-3f && std::abs(q[3].position.x - q[0].position.x) < 1e-3f &&
                   p2.x > p0.x && p2.y > p0.y;
    // Rotated or flipped quads are not cut; they are faded at their four corners only.
    if (!aligned) {
        OverlayVertex v[4] = {q[0], q[1], q[2], q[3]};
        for (auto& x : v) x.color.a *= Fade(c, run.soft, x.position);
        list.AddQuad(cmd, v[0], v[1], v[2], v[3]);
        return;
    }
    // Cut the quad where the fades begin so the alpha ramps are exact along each axis.
    float xs[4], ys[4];
    int nx = 0, ny = 0;
    xs[nx++] = 0;
    // Cuts are stored as fractions of the quad: clip and quad both 0 to 100 with a fade of 10 give
    // 0, 0.1, 0.9 and 1.
    for (float cut : {c.min.x + run.soft.x, c.max.x - run.soft.x})
        if (run.soft.x > 0 && cut > p0.x && cut < p2.x) xs[nx++] = (cut - p0.x) / (p2.x - p0.x);
    xs[nx++] = 1;
    ys[ny++] = 0;
    for (float cut : {c.min.y + run.soft.y, c.max.y - run.soft.y})
        if (run.soft.y > 0 && cut > p0.y && cut < p2.y) ys[ny++] = (cut - p0.y) / (p2.y - p0.y);
    ys[ny++] = 1;
    // The cuts arrive out of order when the fades overlap: a clip from 0 to 15 with a fade of 10
    // cuts at 10, then at 5.
    SortFew(xs, nx, std::less<float>());
    SortFew(ys, ny, std::less<float>());
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            // Both cuts coincide when the clip is exactly two fades wide, which would make an
            // empty piece.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            OverlayVertex v[4] = {Blend(q, xs[i], ys[j]), Blend(q, xs[i + 1], ys[j]), Blend(q, xs[i + 1], ys[j + 1]),
                                  Blend(q, xs[i], ys[j + 1])};
            for (auto& x : v) x.color.a *= Fade(c, run.soft, x.position);
            list.AddQuad(cmd, v[0], v[1], v[2], v[3]);
        }
}

Widget* UiRoot::Pick(Vec2 pixels) const {
    // The test comes before the decrement, so the unsigned index stops at 0 without wrapping.
    for (size_t i = drawOrder_.size(); i-- > 0;) {
        Widget* w = drawOrder_[i];
        // A faded page catches nothing; a widget made see-through by its own colour still does.
        if (!w->hitArea || !w->visible_ || w->treeAlpha_ <= 0.001f) continue;
        const PanelRun& run = runs_[drawRun_[i]];
        // The hard clip rectangle decides, so a widget can still be picked inside a soft edge's
        // fade.
        if (run.clipped && !run.clip.Contains(pixels)) continue;
        if (w->ContainsScreenPoint(pixels)) return w;
    }
    return nullptr;
}

void UiRoot::PlaySound(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    // The source is added on the first sound and found again here for later ones.
    auto* source = sceneObject().GetComponent<AudioSource>();
    if (!source) {
        source = &sceneObject().AddComponent<AudioSource>();
        source->ignoreListenerPause = true;  // pages at time scale 0 still click
    }
    source->PlayOneShot(clip, soundVolume * volumeScale);
}

}  // namespace engine

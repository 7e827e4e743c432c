// The root of a UI tree: a virtual screen `virtualHeight` units high (768 by default), centred in
// the safe area and scaled to it, so a page keeps its proportions at any aspect ratio. It lays out
// its tree, keeps the draw order that hit tests walk backwards, and appends its quads to the overlay.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/ui/Panel.h"

namespace engine {

class AudioClip;
class AudioSource;

class UiRoot : public Panel {
public:
    int virtualHeight = 768;
    // The part of the window a page may use, in window pixels from the bottom left; a width or
    // height of 0 means the whole window. The game sets it from its own safe-area settings.
    PixelRect safeArea;
    int rootDepth = 0;  // roots of higher depth draw over and pick before lower ones
    float soundVolume = 1;  // the UI volume: clicks and other UI sounds

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Resolves every widget of the tree for a window of the given pixel size.
    void Layout(int screenWidth, int screenHeight);
    // Appends the tree's quads (after Layout): one command per texture and clip run.
    void Emit(OverlayList& list);
    // The top-most widget with a hit area under the point (after Layout), or null.
    Widget* Pick(Vec2 pixels) const;
    // Widgets in draw order at the last layout (tests and navigation read it).
    const std::vector<Widget*>& drawOrder() const { return drawOrder_; }
    // Window pixels per UI unit, and the virtual screen's width in units, at the last layout.
    float scaleFactor() const { return scale_; }
    float virtualWidth() const { return rect().width(); }

    void PlaySound(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

private:
    friend class Widget;
    struct PanelRun {
        Panel* panel = nullptr;
        int order = 0;
        bool clipped = false;
        UiRect clip;       // window pixels
        Vec2 soft{0};      // fade width at the clip edges, pixels
        struct Entry {
            int order;  // in the tree
            int group;  // the texture's first appearance in the run, so same-depth runs batch
            Widget* widget;
        };
        std::vector<Entry> widgets;
    };
    struct Context {
        Affine2 toPixels;
        UiRect rect;
        Color tint;
        size_t run;
    };
    void EmitSoft(OverlayList& list, OverlayCommand& cmd, const PanelRun& run, const OverlayVertex* q);
    void Visit(SceneObject& obj, const Context& parent, int& order);
    void Resolve(Widget& w, const Context& parent, Context& out, int& order);
    size_t OpenRun(Panel& p, const Context& parent, const Affine2& toPixels, const UiRect& rect, int order);

    std::vector<PanelRun> runs_;
    size_t runCount_ = 0;
    std::vector<size_t> runOrder_;
    std::vector<Widget*> drawOrder_;
    std::vector<const void*> textures_;  // scratch for the texture groups
    std::vector<size_t> drawRun_;  // the run of each widget of drawOrder_
    float scale_ = 1;
    int layoutId_ = 0;
    AudioSource* audio_ = nullptr;
};

}  // namespace engine

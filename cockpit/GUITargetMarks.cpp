// The markers' camera binding and their match with the navigation targets.
#include "cockpit/GUITargetMarks.h"

#include <algorithm>
#include <vector>

#include "cockpit/GUITargetMark.h"
#include "core/Level.h"
#include "core/TargetTag.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/TW_NavigationManager.h"

using namespace engine;

// Keeps one child marker per target name, in step with the navigation manager's tags.
// SearchTargets first destroys children whose name no tag yields, then finds or creates a marker
// for each enabled tag and binds it. The child's name is the only link between the two passes and
// between calls.
engine::Ref<GUITargetMarks> GUITargetMarks::instance;

void GUITargetMarks::Awake() { instance.Reset(this); }

void GUITargetMarks::InitCamera() {
    Level* level = Level::ActiveLevel.get();
    BoundCamera = level ? level->MainCamera : engine::Ref<engine::SceneObject>();
    for (const auto& child : sceneObject().children())
        if (auto* mark = child->GetComponent<GUITargetMark>()) mark->InitCamera();
}

void GUITargetMarks::SearchTargets() {
    TW_NavigationManager* nav = TW_NavigationManager::instance.get();
    // Without a navigation manager the existing markers are left untouched.
    if (!nav) return;
    const auto& tags = nav->TargetTags;
    auto listed = [&tags](const std::string& name) {
        // Disabled tags count as listed, so their markers survive, though the second pass neither
        // creates nor rebinds them.
        return std::any_of(tags.begin(), tags.end(), [&name](const auto& t) { return t && MarkerName(t->Name) == name; });
    };
    Runtime& rt = Runtime::Current();
    // Destroying works from a copy, so it cannot disturb the walk over the live child list.
    std::vector<SceneObject*> children;
    for (const auto& child : sceneObject().children()) children.push_back(child.get());
    for (SceneObject* child : children)
        if (!child->destroyed() && !listed(child->name())) rt.Destroy(child);

    for (const auto& ref : tags) {
        TargetTag* tag = ref.get();
        if (!tag || !tag->isActiveAndEnabled()) continue;
        SceneObject* marker = nullptr;
        for (const auto& child : sceneObject().children())
            if (!child->destroyed() && child->name() == MarkerName(tag->Name)) marker = child.get();
        if (!marker) {
            // The marker's look comes with its template; without one the marker still follows
            // its target, undrawn.
            marker = Templates::Has(kMarkTemplate) ? rt.Instantiate(kMarkTemplate, &transform())
                                                   : &sceneObject().CreateChild(MarkerName(tag->Name));
            if (!marker) continue;
            // Later searches find the marker by this name, so the instantiated object must carry
            // it.
            marker->SetName(MarkerName(tag->Name));
        }
        GUITargetMark* mark = marker->GetComponent<GUITargetMark>();
        if (!mark) mark = &marker->AddComponent<GUITargetMark>();
        // Tags with equal marker names share one marker, and the last in the list is the one it
        // follows.
        mark->SetTargetTag(tag);
    }
}

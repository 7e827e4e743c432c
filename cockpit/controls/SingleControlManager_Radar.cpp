// The radar display's highlight.
#include "cockpit/controls/SingleControlManager_Radar.h"

#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"

// Collects the radar's parts by name and highlights one at a time. showEvidenceVerb chooses the
// part and keeps its colour, setEvidence pulses it, and hideEvidenceVerb puts the colour back.
void SingleControlManager_Radar::RevealWidgets() {
    background.Reset(Child("Background"));
    if (engine::SceneObject* pivot = sceneObject().FindInDescendants("targetPivot"))
        if (engine::SceneObject* p = pivot->FindInDescendants("PointTo")) pointTo.Reset(p->GetComponent<engine::Widget>());
    targetOrientation.Reset(Child("TargetOrientation"));
    targetName.Reset(Child("TargetName"));
    targetDistance.Reset(Child("TargetDistance"));
}

void SingleControlManager_Radar::showEvidenceVerb(const std::string& verb) {
    // An unknown verb leaves the earlier choice in place.
    if (verb == "Radar") evidenceTarget = background;
    else if (verb == "PointTo") evidenceTarget = pointTo;
    else if (verb == "TargetOrientation") evidenceTarget = targetOrientation;
    else if (verb == "TargetName") evidenceTarget = targetName;
    else if (verb == "TargetDistance") evidenceTarget = targetDistance;
    // Read before the pulse starts; a highlight has to be hidden before the next is shown, or its
    // part keeps the pulsed colour.
    if (evidenceTarget) originalColor = evidenceTarget->color;
}

void SingleControlManager_Radar::setEvidence(float e, const std::string& /*verb*/) { Tint(evidenceTarget.get(), Pulse(e)); }

void SingleControlManager_Radar::hideEvidenceVerb(const std::string& /*verb*/) { Tint(evidenceTarget.get(), originalColor); }

// The route line.
#include "maps/TW_Route.h"

#include "engine/SceneObject.h"
#include "maps/MapManager.h"
#include "maps/TLineRender.h"
#include "world/TW_FlightPlan.h"
#include "world/TW_Main.h"

using namespace engine;

// Turns the flight plan's points into ribbon segments, rebuilding the whole ribbon on each draw. A
// route change leads straight to DrawRoute, the end of a map move only if the camera size differs
// from the one kept at the last draw.
void TW_Route::Start() {
    AnswerMessage("RouteChanged", [this] { DrawRoute(); });
    AnswerMessage("Map_EndMove", [this] { Map_EndMove(); });
    DrawRoute();
}

void TW_Route::Map_EndMove() {
    // The ribbon's width is fixed from the camera size when drawn, so a plain pan can keep the old
    // mesh.
    if (mapManager && mapManager->CameraSize() != lastCameraSize) DrawRoute();
}

Vec3 TW_Route::getTransformedPoint(Vec2 lonLat, int lato) const {
    const MapManager* m = mapManager.get();
    const TLineRender* line = lineRendererMap1.get();
    if (!m || !line || !Map1) return Vec3(0);
    // Map copies lie 4 units apart: lato -1, 0 and 1 shift x by -4, 0 and 4.
    const Vec3 rigPoint = Vec3(4.0f * lato, 0, 0) + Map1->transform().localPosition() + m->CalculateRelativePosition(lonLat.y, lonLat.x);
    // Rig frame to world to the ribbon's frame.
    const Transform* rig = m->sceneObject().transform().parent();
    const Vec3 world = rig ? rig->TransformPoint(rigPoint) : rigPoint;
    return line->sceneObject().transform().InverseTransformPoint(world) + Vec3(0, 0, -5);
}

void TW_Route::DrawRoute() {
    TLineRender* line = lineRendererMap1.get();
    if (!line || !mapManager) return;
    const float o = mapManager->CameraSize();
    line->Clear();
    const auto& plan = TW_Main::FlightPlan;
    // With fewer than two points the emptied arrays are still built below, which takes the old
    // line away.
    if (plan && plan->Points().size() > 1) {
        const auto& points = plan->Points();
        for (int k = fromMapIndex; k <= toMapIndex; ++k) {
            Vec2 a = points[0]->Coordinate();
            for (size_t i = 1; i < points.size(); ++i) {
                // A working copy that may leave the ±180 range: from 170 to -170 it becomes 190, a
                // step of 20 degrees instead of 340.
                float c = points[i]->Longitude;
                const float b = points[i]->Latitude;
                // Across the date line the shorter way round is drawn.
                if (a.x < -100 && c > 100 && std::abs(c - 360 - a.x) < std::abs(c - a.x)) c -= 360;
                else if (a.x > 100 && c < -100 && std::abs(c + 360 - a.x) < std::abs(c - a.x)) c += 360;
                // The first segment of a map copy is not joined, or it would be tied to the end of
                // the previous copy's line.
                line->AddLine(getTransformedPoint(a, k), getTransformedPoint({c, b}, k), o * 0.1f + 0.005f, i != 1);
                a = {points[i]->Longitude, b};
            }
        }
    }
    line->BuildMesh();
    lastCameraSize = o;
    ++redraws;
}

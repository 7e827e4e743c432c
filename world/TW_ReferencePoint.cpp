// Creating reference points and keeping them on what they are linked to.
#include "world/TW_ReferencePoint.h"

#include "core/TargetTag.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/TW_ILS.h"
#include "world/TW_WorldManager.h"

using engine::Vec3;

namespace {

// Creates scene points and keeps them on a landing aid, a tagged object or a coordinate. The
// linking functions for aids and tags first check that the link exists; MakePoint then builds an
// inactive object, the link fields are filled in, and Place activates and positions it. From then
// on UpdateEvery looks the link up again by its stored id in each period. A landing-aid id takes
// precedence over a tag name, and the coordinates count only when both are empty.
TargetTag* TagOnObject(const std::string& objectName) {
    for (auto& r : TargetTag::AllTargetTags)
        if (r && r->sceneObject().name() == objectName) return r.get();
    return nullptr;
}

// A new point under the world's air objects, set up before its period starts.
TW_ReferencePoint& MakePoint(const std::string& name) {
    engine::SceneObject& o = engine::Runtime::Current().CreateObject(name);
    // An update before the link fields are filled in would find both ids empty and place the point
    // at latitude 0, longitude 0.
    o.SetActive(false);
    TW_WorldManager* world = TW_WorldManager::instance();
    if (world && world->Airs)
        o.transform().SetParent(&world->Airs->transform(), false);
    else
        engine::Log::Warning("Reference point " + name + " has no air objects' node to live under");
    auto& p = o.AddComponent<TW_ReferencePoint>();
    p.updateEvery = TW_ReferencePoint::kPeriod;
    return p;
}

engine::Transform* Place(TW_ReferencePoint& p) {
    p.sceneObject().SetActive(true);  // the first period runs at once and places it
    // Called directly so that the caller receives a transform that is already in place.
    p.UpdateEvery();
    return &p.transform();
}

}  // namespace

engine::Transform* TW_ReferencePoint::CreateLinkedToILS(const std::string& AirportIdent, bool reverse,
                                                        const std::string& _scope) {
    return CreateLinkedToILS(AirportIdent, 0, reverse, Vec3(0, 10, 0), Vec3(-5, 180, 0), _scope);
}

engine::Transform* TW_ReferencePoint::CreateLinkedToILS(const std::string& AirportIdent, bool reverse,
                                                        const Vec3& offset, const Vec3& angleOffset,
                                                        const std::string& _scope) {
    return CreateLinkedToILS(AirportIdent, 0, reverse, offset, angleOffset, _scope);
}

engine::Transform* TW_ReferencePoint::CreateLinkedToILS(const std::string& AirportIdent, int runwayIndex, bool reverse,
                                                        const Vec3& offset, const Vec3& angleOffset,
                                                        const std::string& _scope) {
    const std::vector<TW_ILS*> aids = TW_ILS::RunwayAids(AirportIdent, runwayIndex);
    if (aids.size() < 2) return nullptr;
    const TW_ILS* aid = aids[reverse ? 1 : 0];
    TW_ReferencePoint& p = MakePoint("ReferencePointTo_ILS_" + aid->ILS_ID + "_" + _scope);
    // The id is kept rather than the pointer, so an aid registered again under the same id is
    // followed from the next period on.
    p.ILS_ID_Target = aid->ILS_ID;
    p.Offset = offset;
    p.AngleOffset = angleOffset;
    return Place(p);
}

engine::Transform* TW_ReferencePoint::CreateLinkedToTargetTag(const std::string& Ident, const Vec3& offset,
                                                              const std::string& _scope) {
    // Checked before anything is created, so a failed link leaves no stray object behind. The
    // match is on the name of the object that carries the tag.
    if (!TagOnObject(Ident)) return nullptr;
    TW_ReferencePoint& p = MakePoint("ReferencePointTo_IDENT_" + Ident + "_" + _scope);
    p.IdentTarget = Ident;
    p.Offset = offset;
    return Place(p);
}

engine::Transform* TW_ReferencePoint::CreateLinkedToWorldPoint(float lat, float lon, float alt, float orientation,
                                                               const std::string& _scope) {
    // The casts drop the fraction, so latitudes 45.2 and 45.9 both give 45: points close together
    // in one scope can share a name.
    TW_ReferencePoint& p =
        MakePoint("ReferencePointTo_Coord_" + std::to_string(static_cast<int>(lon)) + "_" +
                  std::to_string(static_cast<int>(lat)) + "_" + std::to_string(static_cast<int>(alt)) + "_" + _scope);
    p.Latitude = lat;
    p.Longitude = lon;
    p.Altitude = alt;
    p.Orientation = orientation;
    return Place(p);
}

void TW_ReferencePoint::UpdateEvery() {
    engine::Transform& t = transform();
    if (!ILS_ID_Target.empty()) {
        if (const TW_ILS* aid = TW_ILS::Find(ILS_ID_Target)) {
            // The offset is added along the scene axes and does not turn with the runway: (0, 0,
            // 100) moves the point along scene z whatever the aid's heading.
            t.SetPosition(aid->transform().position() + Offset);
            // Angles add per component: an aid heading 90 with a yaw offset of 180 gives 270.
            t.SetEulerAngles(aid->transform().eulerAngles() + AngleOffset);
        }
        // Returns even when the aid was not found: the point keeps its last place instead of
        // falling through to the coordinates.
        return;
    }
    if (!IdentTarget.empty()) {
        if (const TargetTag* tag = TagOnObject(IdentTarget)) {
            t.SetPosition(tag->transform().position() + Offset);
            t.SetEulerAngles(tag->transform().eulerAngles() + AngleOffset);
        }
        return;
    }
    // Re-placed every period: the point stays right after the world has been shifted.
    const TW_WorldManager* world = TW_WorldManager::instance();
    // Without a world manager the point stands over the scene origin at its altitude.
    const Vec3 here = world ? world->WorldPositionFromCoords(Latitude, Longitude, Altitude) : Vec3(0, Altitude, 0);
    t.SetPosition(here + Offset);
    t.SetEulerAngles(Vec3(0, Orientation, 0));
}

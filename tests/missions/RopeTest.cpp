// The two ropes: the mooring line's dock point, its segments and tiling, its joints on the pier and
// the vehicle through moorings and castings off; the rescue line shown and hidden with its object.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TubeRenderer.h"
#include "missions/Rope.h"
#include "missions/RopeRescue.h"

using namespace engine;

namespace {

// Builds each scene in its own Runtime and steps it by hand, 50 frames a second, so a check can
// fall right after a call or a known time later. The mooring tests call Dock and UnRope
// themselves, after frames in which the rope's trigger can meet the dock point. The rescue line
// has no such calls: showing its object builds it and hiding the object takes it down. Both ropes
// are judged by what they leave in the scene, namely segments, joints, bodies and a tube object
// found by name.
constexpr float kDt = 0.02f;

// A still vehicle carrying its rope's node, and a pier (with a body, as a floating pontoon has)
// carrying a dock point, `gap` metres from the node along x.
struct Mooring {
    Runtime rt;
    SceneObject* vehicle = nullptr;
    SceneObject* pier = nullptr;
    SceneObject* dock = nullptr;
    Rope* rope = nullptr;

    // The node's local (0, 1, 5) and the pier's (gap, 1, 5) share y and z, so with the vehicle at
    // the origin the rope spans exactly `gap` metres. Both bodies are kinematic, so a joint
    // between them cannot drag either one and change that length.
    explicit Mooring(float gap) {
        vehicle = &rt.CreateObject("Vehicle");
        vehicle->AddComponent<BoxCollider>().SetSize(Vec3(4, 2, 20));
        vehicle->AddComponent<Rigidbody>().SetKinematic(true);
        SceneObject& node = vehicle->CreateChild("DockRope");
        node.transform().SetLocalPosition(Vec3(0, 1, 5));
        auto& reach = node.AddComponent<SphereCollider>();
        // Five metres more than the gap, so the dock point starts well inside the trigger at
        // whatever distance a test asks for.
        reach.SetRadius(gap + 5);
        reach.SetTrigger(true);
        rope = &node.AddComponent<Rope>();

        pier = &rt.CreateObject("Pier");
        pier->transform().SetPosition(Vec3(gap, 1, 5));
        pier->AddComponent<Rigidbody>().SetKinematic(true);
        dock = &pier->CreateChild("DK1");
        auto& c = dock->AddComponent<BoxCollider>();
        c.SetSize(Vec3(1));
        c.SetTrigger(true);
        // The trigger needs physics steps to notice the dock point. Without these frames Dockable
        // would still be false when a test calls Dock.
        rt.Frames(2, kDt);
    }
    int JointsOn(const SceneObject& o) const { return static_cast<int>(o.GetComponents<Joint>().size()); }
};

}  // namespace

TEST(Rope, SegmentsAndTilingFollowTheDistanceWithTwoAtTheLeast) {
    struct Case {
        float gap;
        int segments;
        float tiles;
    };
    // 3 m at half a segment per metre would be one segment, a rope with no length between points.
    for (const Case c : {Case{30, 15, 17}, Case{3, 2, 4}, Case{0.5f, 2, 4}}) {
        Mooring m(c.gap);
        auto material = std::make_shared<Material>();
        m.rope->material = material;
        ASSERT_TRUE(m.rope->Dockable) << c.gap;
        ASSERT_TRUE(m.rope->Dock()) << c.gap;
        EXPECT_EQ(m.rope->segments, c.segments) << c.gap;
        ASSERT_EQ(m.rope->joints.size(), static_cast<size_t>(c.segments));
        EXPECT_EQ(m.rope->Tiling(), Vec2(1, c.tiles)) << c.gap;
        // The material is shared with the scene, so the tiling has to be kept apart from it.
        // Writing the scale here would stretch the texture on whatever else uses the same
        // material.
        EXPECT_EQ(material->mainTextureScale, Vec2(1)) << "the scene's material is left as it was";
        // From the node to the dock point, every point finite.
        EXPECT_LT(Distance(m.rope->segmentPos.front(), m.rope->transform().position()), 1e-4f);
        EXPECT_LT(Distance(m.rope->segmentPos.back(), m.dock->transform().position()), 1e-4f);
        for (auto& seg : m.rope->joints) {
            EXPECT_EQ(seg->tag(), "Radar");
            EXPECT_EQ(seg->parent(), &m.rope->sceneObject());
            EXPECT_TRUE(std::isfinite(seg->transform().position().x));
        }
        EXPECT_TRUE(m.rope->roped);
    }
}

TEST(Rope, MooringHoldsTheVehicleAndCastingOffTakesEveryJointAway) {
    Mooring m(12);
    // Three rounds on the same rope: a joint or segment left over from one mooring would make the
    // counts of the next come out too high.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(m.rope->Dock()) << round;
        m.rt.Frames(5, kDt);
        EXPECT_EQ(m.JointsOn(*m.pier), 1) << "one joint on the pier after mooring " << round + 1;
        EXPECT_EQ(m.JointsOn(*m.vehicle), 1) << "one main joint on the vehicle";
        ASSERT_TRUE(m.rope->mainJoint);
        // The main joint gets a tenth more than the distance moored at, 13.2 m for a gap of 12 m.
        EXPECT_NEAR(m.rope->mainJoint->minDistance(), 1.1f * 12, 1e-3f);
        EXPECT_EQ(m.rope->mainJoint->connectedBody(), m.pier->GetComponent<Rigidbody>());
        // The tube is drawn through the segments after each frame.
        ASSERT_TRUE(m.rope->line);
        EXPECT_EQ(m.rope->line->points().size(), static_cast<size_t>(m.rope->segments));
        EXPECT_FALSE(m.rope->line->mesh().triangles.empty());

        m.rope->UnRope();
        // The counts are taken one frame after casting off, so joints and segments have to be gone
        // by then, not within the UnRope call itself.
        m.rt.Frames(1, kDt);
        EXPECT_EQ(m.JointsOn(*m.pier), 0) << "cast off " << round + 1;
        EXPECT_EQ(m.JointsOn(*m.vehicle), 0);
        EXPECT_TRUE(m.rope->sceneObject().children().empty()) << "the segments are gone";
        EXPECT_EQ(m.rt.Find("TubeRenderer_DockRope"), nullptr);
        EXPECT_FALSE(m.rope->target);
        // After casting off roped is still true, so it cannot tell whether the vehicle is moored
        // now; the cleared target can.
        EXPECT_TRUE(m.rope->roped) << "keeps its value";
        EXPECT_TRUE(m.rope->Dockable) << "still beside the dock point";
    }
}

TEST(Rope, RestrainedEndsAndAFixedDockPoint) {
    Mooring m(10);
    Rigidbody& pier = *m.pier->GetComponent<Rigidbody>();
    // The fixture made the pier kinematic. It has to be dynamic before mooring, or the checks that
    // Dock holds it and UnRope lets it go would prove nothing.
    pier.SetKinematic(false);
    pier.SetUseGravity(false);
    m.rope->endRestrained = true;
    auto& own = m.rope->sceneObject().AddComponent<Rigidbody>();
    ASSERT_TRUE(m.rope->Dock());
    EXPECT_TRUE(pier.isKinematic()) << "the dock point's body is held";
    EXPECT_TRUE(own.isKinematic()) << "the rope's own body is held";
    m.rope->UnRope();
    // No frame runs between UnRope and this check, so the body's state is restored inside the
    // call.
    EXPECT_FALSE(pier.isKinematic()) << "the pier is given back as it was";

    // A dock point with no body anywhere: the last segment is tied to its place in the world.
    Mooring fixed(10);
    // Only the body is destroyed; the pier and its dock point stay. The two frames let the removal
    // take effect before Dock looks for a body to tie to.
    fixed.rt.Destroy(fixed.pier->GetComponent<Rigidbody>());
    fixed.rt.Frames(2, kDt);
    ASSERT_TRUE(fixed.rope->Dock());
    fixed.rt.Frames(50, kDt);
    EXPECT_LT(Distance(fixed.rope->joints.back()->transform().position(), fixed.dock->transform().position()), 0.05f);
    EXPECT_EQ(fixed.rope->mainJoint->connectedBody(), nullptr);
}

TEST(Rope, DockWithoutADockPointInReachBuildsNothing) {
    Mooring m(12);
    ASSERT_TRUE(m.rope->Dockable);
    // Away from the pier: the dock point leaves the trigger.
    m.vehicle->transform().SetPosition(Vec3(0, 0, 500));
    m.rt.Frames(3, kDt);
    EXPECT_FALSE(m.rope->Dockable);
    // A refused Dock returns false and must leave nothing half built: no segments, no joint on the
    // vehicle and no tube.
    EXPECT_FALSE(m.rope->Dock());
    EXPECT_FALSE(m.rope->roped);
    EXPECT_TRUE(m.rope->joints.empty());
    EXPECT_EQ(m.JointsOn(*m.vehicle), 0);
    EXPECT_EQ(m.rt.Find("TubeRenderer_DockRope"), nullptr);

    // Something else touching the trigger is no dock point.
    SceneObject& buoy = m.rt.CreateObject("Buoy");
    // One metre below the node, which the move above left at (0, 1, 505), so the buoy is surely
    // inside the trigger and only its not being a dock point keeps Dockable false.
    buoy.transform().SetPosition(Vec3(0, 0, 505));
    buoy.AddComponent<BoxCollider>().SetTrigger(true);
    m.rt.Frames(3, kDt);
    EXPECT_FALSE(m.rope->Dockable);
}

namespace {
// A hovering helicopter with its rescue rope object, hidden as the templates leave it.
struct Winch {
    Runtime rt;
    SceneObject* heli = nullptr;
    SceneObject* ropeObject = nullptr;
    RopeRescue* line = nullptr;
    Winch() {
        heli = &rt.CreateObject("Helicopter");
        heli->transform().SetPosition(Vec3(0, 50, 0));
        heli->AddComponent<BoxCollider>().SetSize(Vec3(3, 3, 15));
        auto& body = heli->AddComponent<Rigidbody>();
        body.SetMass(10000);
        body.SetKinematic(true);
        ropeObject = &heli->CreateChild("Rope");
        ropeObject->transform().SetLocalPosition(Vec3(1.5f, -1, 4));
        // Hidden before the RopeRescue is added, so that adding it builds no line yet. The test of
        // showing and hiding starts by checking this.
        ropeObject->SetActive(false);
        line = &ropeObject->AddComponent<RopeRescue>();
        rt.Frames(1, kDt);
    }
};
}  // namespace

TEST(RopeRescue, ShownItHangsTenMetresDownAndHiddenItIsGone) {
    Winch w;
    EXPECT_FALSE(w.line->roped);
    EXPECT_EQ(w.rt.Find("TubeRenderer_Rope"), nullptr);

    for (int round = 0; round < 2; ++round) {
        // Showing the object builds the whole line at once: the checks below run before any frame.
        // The second round shows that it can be built again after being hidden, with the end piece
        // kept from the first.
        w.ropeObject->SetActive(true);
        ASSERT_TRUE(w.line->RopeRescueEnd);
        EXPECT_TRUE(w.line->RopeRescueEnd->activeSelf());
        const Vec3 top = w.ropeObject->transform().position();
        EXPECT_LT(Distance(w.line->RopeRescueEnd->transform().position(), top - Vec3(0, 10, 0)), 1e-4f);
        // Ten metres at half a segment per metre.
        EXPECT_EQ(w.line->segments, 5);
        ASSERT_EQ(w.line->joints.size(), 5u);
        for (auto& seg : w.line->joints) {
            EXPECT_TRUE(seg->GetComponents<Collider>().empty()) << "the line touches nothing";
            auto* hinge = seg->GetComponent<HingeJoint>();
            ASSERT_NE(hinge, nullptr);
            EXPECT_EQ(hinge->limits().min, -5);
            EXPECT_EQ(hinge->limits().max, 5);
        }
        SceneObject* tube = w.rt.Find("TubeRenderer_Rope");
        ASSERT_NE(tube, nullptr);
        EXPECT_EQ(tube->tag(), "Radar");

        // Drawn each physics step; the line stays hanging under the winch.
        w.rt.Frames(50, kDt);
        ASSERT_TRUE(w.line->line);
        EXPECT_EQ(w.line->line->points().size(), 5u);
        EXPECT_LT(Distance(w.line->joints.back()->transform().position(), top - Vec3(0, 10, 0)), 0.1f);

        w.ropeObject->SetActive(false);
        w.rt.Frames(1, kDt);
        EXPECT_EQ(w.rt.Find("TubeRenderer_Rope"), nullptr) << round;
        EXPECT_TRUE(w.line->joints.empty());
        EXPECT_EQ(w.heli->GetComponents<Joint>().size(), 0u) << "nothing left on the helicopter";
        ASSERT_TRUE(w.line->RopeRescueEnd) << "the end piece is kept for the next time";
        EXPECT_FALSE(w.line->RopeRescueEnd->activeSelf());
    }
}

TEST(RopeRescue, TheEndGoesDownTheRopeObjectsOwnAxis) {
    Winch w;
    // The roll comes before the rope is shown, because the line is laid out at that moment along
    // the axis the rope object then has.
    w.heli->transform().SetEulerAngles(Vec3(0, 0, 90));  // rolled on its side
    w.ropeObject->SetActive(true);
    const Vec3 down = -w.ropeObject->transform().up();
    const Vec3 end = w.line->RopeRescueEnd->transform().position() - w.ropeObject->transform().position();
    EXPECT_LT(Distance(end, down * 10.0f), 1e-3f);
    // Makes sure the roll reached the rope object. A quarter turn about z lays its down axis along
    // world x; without it, an end hung straight down the world's y would pass the check above too.
    EXPECT_GT(std::fabs(down.x), 0.99f);
}

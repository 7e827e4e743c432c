// The challenge and special-scene templates.
#include "missions/levels/ChallengeTemplates.h"

#include <functional>
#include <utility>

#include "core/Level.h"
#include "core/PlayBox.h"
#include "core/TargetTag.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "missions/E767.h"
#include "missions/TrafficTemplates.h"
#include "missions/TrajectoryControllerTutorial.h"
#include "missions/levels/Level_AirportFinal.h"
#include "missions/levels/Level_AirportLanding1.h"
#include "missions/levels/Level_Airshow.h"
#include "missions/levels/Level_Airshow1.h"
#include "missions/levels/Level_BRM01.h"
#include "missions/levels/Level_BRM02.h"
#include "missions/levels/Level_BRM03.h"
#include "missions/levels/Level_CarrierFinal.h"
#include "missions/levels/Level_CarrierTakeoff.h"
#include "missions/levels/Level_FastCarrierLanding.h"
#include "missions/levels/Level_FastLandingCompetition.h"
#include "missions/levels/Level_FlyNear.h"
#include "missions/levels/Level_FlyOver.h"
#include "missions/levels/Level_Hangar.h"
#include "missions/levels/Level_HitPoint.h"
#include "missions/levels/Level_LandingCompetition.h"
#include "missions/levels/Level_MaxSpeed.h"
#include "missions/levels/Level_RefuelChallenge.h"
#include "missions/levels/Level_ShortLanding.h"
#include "missions/levels/Level_Ship.h"
#include "missions/levels/Level_SoftLanding.h"
#include "missions/levels/Level_StreetTakeoff.h"
#include "missions/levels/Level_TakeoffLanding.h"
#include "missions/levels/Level_TouchAndGo.h"
#include "missions/levels/Level_Transfert.h"
#include "missions/levels/Level_VerticalLanding.h"
#include "vehicles/eGearState.h"

using engine::SceneObject;
using engine::Vec3;

namespace ChallengeTemplates {

namespace {

using Factory = std::function<void(SceneObject&)>;

// The fields the template gives a level (Awake reads them after the factory has run).
template <class L>
Factory Plain(std::function<void(L&)> setUp = nullptr) {
    // The factory captures setUp by value because it runs later, when the template is
    // instantiated, long after the table that built it has gone.
    return [setUp](SceneObject& root) {
        L& level = root.AddComponent<L>();
        // An empty std::function tests false, so an entry made with no setUp leaves the level
        // class with its own start values. Calling an empty one would throw.
        if (setUp) setUp(level);
    };
}

// An approach in the air, on a fixed line or heading: height, speed, throttle, gear up.
void InFlight(Level& level, float height, float speed) {
    // Only the height, speed, throttle and gear are written here. RandomStart is left alone, so a
    // level that needs exactly this start has to turn it off itself, as the refuelling and
    // carrierfinal entries do.
    level.StartY = height;
    level.StartSpeed = speed;
    level.StartPotenza = 0.6f;
    level.StartCarrello = eGearState::UP;
}

// A tagged point the navigation and the markers show.
SceneObject& TaggedPoint(SceneObject& root, const char* name, const Vec3& at) {
    // The one name serves both the scene object and its tag, so a level can find the point by the
    // same string that the tag carries.
    SceneObject& o = root.CreateChild(name);
    o.transform().SetPosition(at);
    auto& tag = o.AddComponent<TargetTag>();
    tag.Name = name;
    tag.IsWaypoint = true;
    return o;
}

// The tanker's waypoint, where the refuelling step makes the tanker.
Factory Refuel() {
    return [](SceneObject& root) {
        SceneObject& wr = root.CreateChild("WR");
        // The E767 component is attached but switched off at once, so the object acts as a place
        // marker until something enables it.
        wr.AddComponent<E767>().SetEnabled(false);
        auto& level = root.AddComponent<Level_RefuelChallenge>();
        // The fixed start relies on this flag: StartZ puts the aircraft at -4000 and InFlight adds
        // a height of 3000 with a speed of 150.
        level.RandomStart = false;
        level.StartZ = -4000;
        InFlight(level, 3000, 150);
    };
}

Factory FlyNear() {
    return [](SceneObject& root) {
        // The height comes from the level class's own constant, so the visible point and the level
        // cannot drift apart when the number changes.
        TaggedPoint(root, "WPT", Vec3(0, Level_FlyNear::kPointHeight, 0));
        root.AddComponent<Level_FlyNear>();
    };
}

// The landmark the fly-over heads for: the middle of the loaded world.
Factory FlyOver() {
    return [](SceneObject& root) {
        // The component pointer needs no check because TaggedPoint adds a TargetTag to the object
        // it returns.
        TaggedPoint(root, "FlyOverTarget", Vec3(0)).GetComponent<TargetTag>()->IsMainTarget = true;
        auto& level = root.AddComponent<Level_FlyOver>();
        // This must stay the same string as the object created above; renaming one without the
        // other leaves the level heading for a name that is not in the scene.
        level.TargetName = "FlyOverTarget";
        InFlight(level, 600, 120);
    };
}

// The three wingmen with their smoke trails, hidden until a recorded path gives them a flight.
template <class L>
Factory Airshow(bool wingmen) {
    // With wingmen false both lists stay empty, the wiring loop at the end runs zero times and the
    // level's wingman references are left as the class made them.
    return [wingmen](SceneObject& root) {
        // A slot gathers pointers to the level's three references for one wingman, so the
        // separately named members can be filled by index in a loop.
        struct Slot {
            engine::Ref<SceneObject>* trailer;
            engine::Ref<TrajectoryControllerTutorial>*jet, *trail;
        };
        // Each pair holds the wingman's number and its object. The two lists grow in step, so
        // index k in both stands for number k + 2.
        std::vector<std::pair<int, SceneObject*>> jets, trails;
        if (wingmen)
            for (int i = 2; i <= 4; ++i) {
                // Instantiate can give null, for which the jet set-up is skipped, while the smoke
                // trail is still made.
                SceneObject* jet = engine::Runtime::Current().Instantiate(TrafficTemplates::kDisplayWingman, &root.transform());
                if (jet) {
                    jet->SetName("Wingman" + std::to_string(i));
                    jet->AddComponent<TrajectoryControllerTutorial>();
                    // The jet is deactivated after its name and controller are in place, so it is
                    // complete when it is later switched on.
                    jet->SetActive(false);
                }
                SceneObject& trail = root.CreateChild("Trailer" + std::to_string(i));
                auto& smoke = trail.AddComponent<engine::ParticleSystem>();
                smoke.emissionRate = 40;
                smoke.startSpeed = 0.5f;
                smoke.startLifetime = 8;
                smoke.startSize = 3;
                trail.AddComponent<TrajectoryControllerTutorial>();
                trail.SetActive(false);
                // The jet is stored even when it is null, which keeps the lists aligned with the
                // slots. If number 3 fails, jets[1] holds null and number 4 still lands in slot 2
                // rather than taking over number 3's place.
                jets.emplace_back(i, jet);
                trails.emplace_back(i, &trail);
            }
        // The level component comes after the wingmen but before the slots, because the slots take
        // the addresses of its members.
        L& level = root.AddComponent<L>();
        // The order here must follow the loop above: slot 0 is number 2, slot 1 number 3 and slot
        // 2 number 4.
        const Slot slots[] = {{&level.Trailer2, &level.Aircraft2, &level.TrailerController2},
                              {&level.Trailer3, &level.Aircraft3, &level.TrailerController3},
                              {&level.Trailer4, &level.Aircraft4, &level.TrailerController4}};
        for (size_t k = 0; k < jets.size(); ++k) {
            // A null jet leaves its reference unset, so the level has to cope with an aircraft
            // that is missing while its trailer is present.
            if (SceneObject* jet = jets[k].second) slots[k].jet->Reset(jet->GetComponent<TrajectoryControllerTutorial>());
            slots[k].trailer->Reset(trails[k].second);
            slots[k].trail->Reset(trails[k].second->GetComponent<TrajectoryControllerTutorial>());
        }
        InFlight(level, 800, 160);
    };
}

// A level template with the kind and scoring of the play item that would start it.
struct Entry {
    // The name is stored without the "Levels/" prefix. Register adds the prefix, while PlayItemFor
    // compares against the bare name.
    std::string name;
    Factory factory;
    PlayBoxType kind;
    // The scene entries leave this out and so get the plain Score; the challenge entries each name
    // their own.
    ChallengerType scoring = ChallengerType::Score;
};

// The table is built afresh on each call, and its order is the order in which ChallengeLevels
// returns the names. A new challenge needs one row here to be listed, registered and startable as
// a play item.
std::vector<Entry> Challenges() {
    using T = ChallengerType;
    const PlayBoxType C = PlayBoxType::Challenge;
    return {
        {"challengefastcarrierlanding", Plain<Level_FastCarrierLanding>(), C, T::FastCarrierLanding},
        {"challengesoftlanding", Plain<Level_SoftLanding>(), C, T::SoftLanding},
        {"challengeshortlanding", Plain<Level_ShortLanding>(), C, T::ShortLanding},
        {"challengehitpoint", Plain<Level_HitPoint>(), C, T::HitPoint},
        {"challengetakeofflanding", Plain<Level_TakeoffLanding>(), C, T::TakeoffLanding},
        {"challengetransfert", Plain<Level_Transfert>(), C, T::Transfert},
        {"challengemaxspeed", Plain<Level_MaxSpeed>(), C, T::MaxSpeed},
        {"challengerefuel", Refuel(), C, T::Refuel},
        {"challengeverticallanding", Plain<Level_VerticalLanding>(), C, T::VerticalLanding},
        {"challengeflynear", FlyNear(), C, T::FlyNear},
        {"challengehangar", Plain<Level_Hangar>(), C, T::Hangar},
        {"challengetouchandgo", Plain<Level_TouchAndGo>(), C, T::TouchAndGo},
    };
}

// The set-up lambdas take a plain Level&, which works for every class here because the derived
// level converts to its base. The rows end with the kind, so their scoring falls back to the
// default.
std::vector<Entry> Scenes() {
    const PlayBoxType F = PlayBoxType::FreeFlight;
    return {
        {"airportfinal", Plain<Level_AirportFinal>([](Level& l) { InFlight(l, 1500, 130); }), F},
        {"carrierfinal", Plain<Level_CarrierFinal>([](Level& l) {
             // InFlight does not touch the random start, so it is switched off here for the 400
             // height and 110 speed to be a fixed start.
             l.RandomStart = false;
             InFlight(l, 400, 110);
         }), F},
        {"airportlanding1", Plain<Level_AirportLanding1>([](Level& l) { InFlight(l, 300, 100); }), F},
        {"brm01", Plain<Level_BRM01>(), F},
        {"brm02", Plain<Level_BRM02>(), F},
        {"brm03", Plain<Level_BRM03>([](Level& l) {
             l.RandomStart = false;
             InFlight(l, 400, 110);
         }), F},
        {"carriertakeoff", Plain<Level_CarrierTakeoff>(), F},
        {"flyover", FlyOver(), F},
        {"ship", Plain<Level_Ship>(), F},
        {"streettakeoff", Plain<Level_StreetTakeoff>(), F},
        // The airshows are missions: a flight ends in game over (and becomes a wingman).
        {"airshow", Airshow<Level_Airshow>(true), PlayBoxType::Mission},
        {"airshow1", Airshow<Level_Airshow1>(false), PlayBoxType::Mission},
        {"landingcompetition", Plain<Level_LandingCompetition>([](Level& l) { InFlight(l, 600, 110); }),
         PlayBoxType::Competition},
        {"fastlandingcompetition", Plain<Level_FastLandingCompetition>([](Level& l) { InFlight(l, 600, 110); }),
         PlayBoxType::Competition},
    };
}

std::vector<std::string> Names(const std::vector<Entry>& list) {
    std::vector<std::string> out;
    for (const Entry& e : list) out.push_back(e.name);
    return out;
}

}  // namespace

// The names go out bare, in table order, in the form PlayItemFor accepts.
std::vector<std::string> ChallengeLevels() { return Names(Challenges()); }
std::vector<std::string> SceneLevels() { return Names(Scenes()); }

void Register() {
    // The braced list holds copies of both tables for the whole loop, so the references to the
    // entries stay valid; Register is handed each factory from there.
    for (const auto& list : {Challenges(), Scenes()})
        for (const Entry& e : list) engine::Templates::Register("Levels/" + e.name, e.factory);
}

// Each call makes a new item. For "challengerefuel" the id becomes "level:challengerefuel", the
// kind Challenge and the scoring Refuel. Passing "Levels/challengerefuel" matches no entry and
// gives null.
std::shared_ptr<PlayBox> PlayItemFor(const std::string& level) {
    for (const auto& list : {Challenges(), Scenes()})
        for (const Entry& e : list) {
            // The first match returns, so a name used in both tables would always take the
            // challenge entry.
            if (e.name != level) continue;
            // The first scenario's airport and carrier; the vehicle the player has chosen.
            return std::make_shared<PlayBox>("level:" + level, "TARANTO", "", "CarrierBramel", "sceneTAR", "LIBG", 0, 0,
                                             level, "", "", e.kind,
                                             PlayBoxWeather::Fixed(10, PlayBoxWeather::Sky::Clear, PlayBoxWeather::Clouds::Few,
                                                                   3000, 5, 0),
                                             e.scoring, 0, 0, 0, "");
        }
    return nullptr;
}

}  // namespace ChallengeTemplates

// Dressing a traffic aircraft from the player's controls, and its replay frames.
#include "missions/Aircraft2.h"

#include "core/Level.h"
#include "core/Master.h"
#include "engine/Animation.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "vehicles/Aircraft.h"
#include "vehicles/ObjectFrameAircraft.h"

using namespace engine;

namespace {

// Copies the active player's throttle and gear onto this aircraft's exhaust, flames and gear in
// each fixed step. LandingGearState ties the parts together: the gear operations start a movement
// and set timeGearLeft, and GearTimer ends it. For a replay, InitReplay sets a settled starting
// look, then SetReplayFrame compares each frame with the current state and starts only what
// changed. The state must therefore be overwritten after those comparisons.
void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
bool Shown(const SceneObject* o) { return o && o->activeSelf(); }

bool Lowered(eGearState s) { return s == eGearState::TODOWN || s == eGearState::DOWN; }
bool Raised(eGearState s) { return s == eGearState::UP || s == eGearState::TOUP; }

}  // namespace

Aircraft* Aircraft2::Player() {
    Level* level = Level::ActiveLevel.get();
    return level ? level->ActiveAircraft.get() : nullptr;
}

// Null without a model, an animation or the gear clip, so callers also use it to ask whether the
// gear is animated.
Animation* Aircraft2::GearAnimation() const {
    Animation* anim = goModel ? goModel->GetComponent<Animation>() : nullptr;
    return anim && anim->HasClip(kGearClip) ? anim : nullptr;
}

void Aircraft2::ShowGear(bool shown) {
    for (auto& g : GearsGo) Show(g.get(), shown);
}

void Aircraft2::Start() {
    ReplayObject::Start();
    // In a replay the gear and flight state come from the frames, so the live defaults below must
    // not be applied.
    if (Master::Replay()) return;
    if (auto* body = sceneObject().GetComponent<Rigidbody>()) body->SetUseGravity(false);
    if (GearAnimation()) PoseGear(LandingGearState);
    Stato = eAereoState::INVOLO;
    // Noting the player's state now keeps FollowGear from taking the starting state for a change.
    if (Aircraft* player = Player()) aircraftLandingGearStat = player->LandingGearState;
}

// ---- Each step ----

void Aircraft2::Engines() {
    Aircraft* player = Player();
    if (!player) return;
    if (Exhoust)
        if (auto* r = Exhoust->GetComponent<Renderer>()) {
            // The colour is read first so that only its alpha changes and the tint itself stays.
            Color tint = r->material()->GetColor("_TintColor");
            tint.a = player->Potenza;
            r->material()->SetColor("_TintColor", tint);
        }
    // Both conditions are strict: a throttle of exactly 0.9, or any nonzero Vertical, leaves the
    // flames off.
    const bool lit = player->Vertical == 0 && player->Potenza > kBurnThrottle;
    Random& random = Random::Global();
    for (SceneObject* flame : {goBurnDx.get(), goBurnSx.get()}) {
        if (!flame) continue;
        flame->SetActive(lit);
        if (!lit) continue;
        const float L = BurnsLenght;
        // At the default 1.6, x and z each vary between 1.6 and 1.65 while y stays at 1.5; the new
        // draw in each call makes the flicker.
        flame->transform().SetLocalScale(Vec3(random.Range(L, L + 0.05f), 1.5f, random.Range(L, L + 0.05f)));
        flame->transform().Rotate(Vec3s::up, static_cast<float>(random.Range(0, 360)));
    }
}

void Aircraft2::FollowGear() {
    Aircraft* player = Player();
    if (!GearFollow || !player || player->LandingGearState == aircraftLandingGearStat) return;
    // Only a moving gear is copied; a gear that jumps straight to up or down is just noted.
    if (player->LandingGearState == eGearState::TOUP) SetLandingGearUp();
    else if (player->LandingGearState == eGearState::TODOWN) SetLandingGearDown();
    aircraftLandingGearStat = player->LandingGearState;
}

void Aircraft2::FlickerGlow() {
    Random& random = Random::Global();
    for (SceneObject* glow : {BurnDx.get(), BurnSx.get()})
        if (Shown(glow)) glow->transform().SetLocalEulerAngles(Vec3(static_cast<float>(random.Range(0, 360)), 0, 0));
}

// Runs only while the gear moves. The movement ends on the first step that takes the timer below
// zero; exactly zero waits one more step.
void Aircraft2::GearTimer(float dt) {
    if (LandingGearState != eGearState::TODOWN && LandingGearState != eGearState::TOUP) return;
    timeGearLeft -= dt;
    if (timeGearLeft >= 0) return;
    if (LandingGearState == eGearState::TOUP)
        GearUp();
    else
        LandingGearState = eGearState::DOWN;
}

void Aircraft2::FixedUpdate() {
    Engines();
    FollowGear();
    FlickerGlow();
    GearTimer(Time::deltaTime());
}

// ---- Operations ----

void Aircraft2::PoseGear(eGearState state) {
    LandingGearState = state;
    const bool out = Lowered(state);
    // A moving state is posed at its end, and timeGearLeft is left alone, so GearTimer then counts
    // down whatever was left in it.
    if (Animation* anim = GearAnimation()) anim->SampleAt(kGearClip, out ? 0 : anim->GetState(kGearClip)->length());
    ShowGear(out);
}

void Aircraft2::GearDown() { LandingGearState = eGearState::DOWN; }

// The gear parts are hidden here, at the end of the movement, so they stay visible while the clip
// folds them in.
void Aircraft2::GearUp() {
    ShowGear(false);
    LandingGearState = eGearState::UP;
}

void Aircraft2::SetLandingGearDown() {
    // Shown before the clip starts, so the parts can be seen coming out.
    ShowGear(true);
    if (Animation* anim = GearAnimation()) {
        // Played backwards, from gear in to gear out.
        AnimationState* s = anim->GetState(kGearClip);
        anim->SampleAt(kGearClip, s->length());
        // Playing backwards has to begin at the end of the clip; from 0 there would be nothing
        // left to play.
        s->SetNormalizedTime(1);
        s->speed = -1;
        anim->Play(kGearClip);
    }
    // Set with or without a clip, so an unanimated gear also reaches DOWN when the timer runs out.
    LandingGearState = eGearState::TODOWN;
    timeGearLeft = kGearTime;
}

void Aircraft2::SetLandingGearUp() {
    if (Animation* anim = GearAnimation()) {
        AnimationState* s = anim->GetState(kGearClip);
        anim->SampleAt(kGearClip, 0);
        s->SetNormalizedTime(0);
        s->speed = 1;
        anim->Play(kGearClip);
    }
    LandingGearState = eGearState::TOUP;
    timeGearLeft = kGearTime;
}

void Aircraft2::SetBurnsOn() {
    Show(BurnDx.get(), true);
    Show(BurnSx.get(), true);
}

void Aircraft2::SetBurnsOff() {
    Show(BurnDx.get(), false);
    Show(BurnSx.get(), false);
}

void Aircraft2::Failure() {
    Stato = eAereoState::ESPLOSO;
    if (Smoke) Smoke->Play();
}

void Aircraft2::Parachute(float Delay) { StartCoroutine(ParachuteRoutine(transform().position(), Delay)); }

// The position is taken by value because the routine outlives the call that started it.
Routine Aircraft2::ParachuteRoutine(Vec3 at, float delay) {
    co_await WaitForSeconds(delay);
    Runtime::Current().Instantiate(kParachuteTemplate, at, kIdentity);
}

// ---- Replay ----

std::unique_ptr<ObjectFrame> Aircraft2::RecordReplayFrame() {
    auto f = std::make_unique<ObjectFrameAircraft>();
    RecordPoseAndEvents(*f);
    // Only burners on or off can be told apart in a replay.
    f->Potenza = Shown(BurnDx.get()) || Shown(BurnSx.get()) ? 100 : 90;
    // Only the first child's roll is kept; PoseFrom puts it back on the same child.
    if (!sceneObject().children().empty()) f->AsseH = sceneObject().children().front()->transform().localEulerAngles().z;
    f->GearState = LandingGearState;
    f->StatoAereo = Stato;
    return f;
}

// Reads back the 100 or 90 that RecordReplayFrame writes. The Shown tests leave a glow that
// already matches alone.
void Aircraft2::BurnersFrom(const ObjectFrameAircraft& f) {
    if (f.Potenza == 100 && BurnDx && !Shown(BurnDx.get())) SetBurnsOn();
    if (f.Potenza < 100 && BurnSx && Shown(BurnSx.get())) SetBurnsOff();
}

void Aircraft2::PoseFrom(const ObjectFrameAircraft& f) {
    transform().SetPosition(f.Position);
    transform().SetEulerAngles(f.EulerAngles);
    if (!sceneObject().children().empty())
        sceneObject().children().front()->transform().SetLocalEulerAngles(Vec3(0, 180, f.AsseH));
}

void Aircraft2::InitReplay(const ObjectFrame& Frame) {
    // Only the frames move it now: a body still flying its path would drift between them.
    if (auto* body = sceneObject().GetComponent<Rigidbody>()) body->SetKinematic(true);
    const auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame);
    // Another kind of frame carries none of these fields, so the base class handles it alone.
    if (!f) {
        ReplayObject::InitReplay(Frame);
        return;
    }
    PoseFrom(*f);
    BurnersFrom(*f);
    if (Animation* anim = GearAnimation()) {
        // Stopped before sampling, so a clip still playing cannot move the gear off the sampled
        // pose.
        anim->Stop(kGearClip);
        if (Lowered(f->GearState)) {
            ShowGear(true);
            anim->SampleAt(kGearClip, 0);
            LandingGearState = eGearState::DOWN;
        } else {
            anim->SampleAt(kGearClip, anim->GetState(kGearClip)->length());
            ShowGear(false);
            GearUp();
        }
    }
    if (Smoke) {
        if (f->StatoAereo != eAereoState::INVOLO)
            Smoke->Play();
        else
            Smoke->Stop();
    }
    // Taking the state here keeps SetReplayFrame from calling Failure for a recording that begins
    // exploded.
    Stato = f->StatoAereo;
}

void Aircraft2::SetReplayFrame(const ObjectFrame& Frame) {
    const auto* f = dynamic_cast<const ObjectFrameAircraft*>(&Frame);
    if (!f) {
        ReplayObject::SetReplayFrame(Frame);
        return;
    }
    // Exhaust and flames follow the player's aircraft in a replay too; the frame's Potenza only
    // drives the glow.
    Engines();
    const float now = static_cast<float>(Time::timeSinceLevelLoad());
    localDeltaTime = now - lastTime;
    lastTime = now;
    BurnersFrom(*f);
    PoseFrom(*f);
    if (GearAnimation()) {
        if (Lowered(f->GearState) && !Lowered(LandingGearState)) SetLandingGearDown();
        if (Raised(f->GearState) && !Raised(LandingGearState)) SetLandingGearUp();
        // Hides the parts when the recording reaches UP, even if the retraction was started just
        // above.
        if (f->GearState == eGearState::UP && LandingGearState != eGearState::UP) ShowGear(false);
    }
    LandingGearState = f->GearState;
    // A failure shows once, when the recording first has it exploded.
    if (Stato == eAereoState::INVOLO && f->StatoAereo == eAereoState::ESPLOSO) Failure();
}

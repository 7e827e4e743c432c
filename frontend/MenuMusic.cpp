// The music playlist and its fades.
#include "frontend/MenuMusic.h"

#include <algorithm>
#include <string>

#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

// A play request replaces the playlist: a silent source starts its first clip at once, while a
// sounding one is faded to 0 before Update starts the new list. Update also moves on to the next
// clip when the current one ends. It disables the component once a fade is done and no clip waits,
// so play and FadeOut enable it again. targetFactor gives the direction, 1 for in and 0 for out.
engine::Ref<MenuMusic> MenuMusic::instance;

std::vector<engine::AudioClipPtr> MenuMusic::GameClips() {
    std::vector<engine::AudioClipPtr> clips;
    for (const char* name : {"opening", "menu", "briefing", "gameover"})
        clips.push_back(engine::AudioClip::Load(std::string("Audio/Music/") + name));
    return clips;
}

// The player outlives its scene so the music goes on across scene changes.
void MenuMusic::Awake() {
    instance.Reset(this);
    sceneObject().SetName("MenuMusic");
    if (!sceneObject().parent()) engine::Runtime::Current().DontDestroyOnLoad(sceneObject());
    source();
    SetEnabled(false);
}

engine::AudioSource& MenuMusic::source() {
    auto* s = sceneObject().GetComponent<engine::AudioSource>();
    return s ? *s : sceneObject().AddComponent<engine::AudioSource>();
}

void MenuMusic::PlayClips(int clipnumber1, int clipnumber2) {
    random = false;
    StartOrHandOver({clipnumber1, clipnumber2});
}

void MenuMusic::PlayClip(int clipnumber) {
    random = false;
    StartOrHandOver({clipnumber});
}

void MenuMusic::RandomPlayClip(int clipnumber) {
    StartOrHandOver({clipnumber});
    random = true;
}

void MenuMusic::Stop() {
    playlist.clear();
    if (source().isPlaying()) FadeOut();
}

void MenuMusic::StartOrHandOver(std::vector<int> clips) {
    // A number outside the clip list is dropped rather than read past the end.
    std::erase_if(clips, [this](int n) {
        bool bad = n < 0 || n >= static_cast<int>(AudioClips.size());
        if (bad) engine::Log::Warning("MenuMusic: no clip " + std::to_string(n));
        return bad;
    });
    playlist = std::move(clips);
    if (!source().isPlaying())
        play();
    else
        FadeOut();
}

void MenuMusic::FadeOut() {
    targetFactor = 0;
    lasttime = engine::Time::realtimeSinceStartup();
    SetEnabled(true);
}

bool MenuMusic::Next() {
    if (playlist.empty()) return false;
    engine::AudioSource& s = source();
    current_ = playlist.front();
    playlist.erase(playlist.begin());
    s.clip = AudioClips[current_];
    // Only the last clip loops: with {0, 1}, clip 0 plays once, Update finds the source silent,
    // and clip 1 then repeats.
    s.loop = playlist.empty();
    return true;
}

void MenuMusic::play() {
    engine::AudioSource& s = source();
    if (!Next()) return;
    targetFactor = 1;
    s.volume = 0;
    factor = 0;
    if (random && s.clip) s.SetTime(engine::Random::Global().Range(0.0f, s.clip->length()));
    s.Play();
    // Without this the first Update would measure from the previous fade and could take the gap
    // for a stall.
    lasttime = engine::Time::realtimeSinceStartup();
    SetEnabled(true);
}

// Leaves factor and volume alone, so the second clip carries on at the level the first had
// reached.
void MenuMusic::playsecond() {
    if (Next()) source().Play();
}

void MenuMusic::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    const float dt = static_cast<float>(now - lasttime);
    lasttime = now;
    // lasttime has already moved on, so the time of a long frame is dropped and not made up later.
    if (dt >= kStall) return;
    engine::AudioSource& s = source();
    if (targetFactor == 1 && !s.isPlaying() && !playlist.empty()) return playsecond();
    // The exact comparison works because max and min below clamp factor to exactly 0 or 1.
    if (factor == targetFactor) {
        if (targetFactor == 0) {
            if (!playlist.empty()) play();
            else SetEnabled(false);
        } else if (playlist.empty()) {
            // While a clip still waits, the component stays enabled to notice the end of the
            // current one.
            SetEnabled(false);
        }
        return;
    }
    factor = targetFactor == 0 ? std::max(0.0f, factor - kFadePerSecond * dt) : std::min(1.0f, factor + kFadePerSecond * dt);
    // With the music off the fade settles at 0: a fade-out ends at once, a fade-in stops there.
    if (!Master::MusicEnabled()) {
        factor = 0;
        if (targetFactor == 1 && playlist.empty()) SetEnabled(false);
    }
    s.volume = factor * Master::MusicVolume();
}

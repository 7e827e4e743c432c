// The menu scene's start.
#include "frontend/MenuMasterMenu.h"

#include "core/Master.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "frontend/MenuMusic.h"
#include "frontend/MenuUtils.h"

void MenuMasterMenu::Start() {
    MenuUtils::StopActivityIndicator();
    engine::Time::SetTimeScale(1);
    engine::AudioClip::ReleaseUnused();
    if (!Master::ActiveMenu().empty())
        LoadView(Master::ActiveMenu());
    else if (!StartView.empty())
        LoadView(StartView);
    MenuMusic* music = MenuMusic::instance.get();
    if (!music) return;
    if (Master::IntroMusicPlayed()) {
        music->PlayClip(MenuMusic::kMenu);
    } else {
        Master::SetIntroMusicPlayed(true);
        music->PlayClips(MenuMusic::kOpening, MenuMusic::kMenu);
    }
}

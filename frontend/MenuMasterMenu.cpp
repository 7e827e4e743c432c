// The menu scene's start.
#include "frontend/MenuMasterMenu.h"

#include "core/Master.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "frontend/MenuView.h"
#include "engine/audio/AudioClip.h"
#include "frontend/MenuMusic.h"
#include "frontend/MenuUtils.h"

// Start subscribes to the UI system's back signal and OnDestroy returns the token; a token of 0
// stands for no subscription. Start then opens the remembered page ahead of StartView and hands
// the music player its clips, with page choice coming before the music.
void MenuMasterMenu::OnDestroy() {
    if (backToken_) sceneObject().scene().runtime().System<engine::UiSystem>().back.Unsubscribe(backToken_);
    backToken_ = 0;
}

void MenuMasterMenu::Start() {
    engine::Ref<MenuMasterMenu> self(this);
    // The handler holds a Ref and not a bare this, so a call that finds the switcher gone does
    // nothing.
    backToken_ = sceneObject().scene().runtime().System<engine::UiSystem>().back.Subscribe([self] {
        MenuMasterMenu* pages = self.get();
        MenuView* page = pages ? pages->ActiveMenuView.get() : nullptr;
        if (page && page->IsOpen()) page->Back();
    });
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
        // Set on the first start, so later ones take the branch above.
        Master::SetIntroMusicPlayed(true);
        music->PlayClips(MenuMusic::kOpening, MenuMusic::kMenu);
    }
}

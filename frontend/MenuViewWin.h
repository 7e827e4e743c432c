// The win page: after 2 s a summary fades in over 1 s: a challenge's or mission's medals and
// record texts, or the plain debriefing of other kinds, then replay, restart, next and menu.
#pragma once

#include "frontend/MenuViewResult.h"

class ChallengerResultManager;
class PlayBox;

class MenuViewWin : public MenuViewResult {
public:
    engine::Ref<engine::SceneObject> MissionResult, ChallengeResult;
    engine::Ref<ChallengerResultManager> challengerResultManager;
    engine::Ref<UILabelWriter> challengerTitle, challengerResultDesc, challengerResult, totalStars;
    engine::Ref<engine::Label> missionTitle;
    bool activated = false;

    static constexpr int kStarsOfMissions = 72;

    void InitView() override;
    void Update() override;
    void activate() override;
    std::string getNewThrophyString() const;

protected:
    void SendOpenEvents() override;
    // A won play item is done with: the selection is cleared.
    void BeforeMenu() override;

private:
    void ChallengeTexts(const PlayBox& item, float score, const std::string& titleKey);
};

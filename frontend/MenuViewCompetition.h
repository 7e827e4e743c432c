// The landing competition's result page: the touchdown turned into points, the run of wins kept
// in the preferences store with its multiplier, counted up on the screen, and the score saved.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "frontend/MenuView.h"

namespace engine {
class AudioSource;
class Button;
class Label;
class Sprite;
}  // namespace engine

class MenuViewCompetition : public MenuView {
public:
    // The run of consecutive wins, read and written only by this page.
    static constexpr const char* kLevelKey = "CompetitionLevel";
    static constexpr const char* kLastLevelKey = "LastCompetitionLevel";
    static constexpr const char* kScoreKey = "CompetitionScore";
    static constexpr const char* kLastScoreKey = "LastCompetitionScore";
    static constexpr float kAllowance = 180;  // s of flight that still earn extra points

    // A won landing in points: distance in metres from the mark, flight time in seconds, the
    // level name (the jet's airport landing weighs a metre less) and the wins before this one.
    struct Points {
        float points = 0, extra = 0, multiplier = 0, finalscore = 0;
        int level = 0;
    };
    static Points Score(float distance, float levelTime, const std::string& levelName, int previousWins);

    engine::Ref<engine::Button> BtnNext, BtnRestart;
    engine::Ref<engine::SceneObject> background;
    engine::Ref<engine::Label> lblFinalScore;
    engine::Ref<engine::Sprite> accuracy;
    engine::Ref<engine::Label> accuracyLabel;
    engine::Ref<engine::Label> lblDistance, lblPoints, lblExtra, lblTotalPoints, lblLevel, lblMultiplier, lblText;
    engine::Ref<engine::AudioSource> whoshSound, pongSound;
    bool startPointsAnimation = false;
    float startPointsTime = 0;
    bool startLevelAnimation = false;
    float startLevelTime = 0;
    float points = 0, extra = 0;
    int level = 0;
    float multiplier = 0, finalscore = 0;
    bool newRecord = false;  // the win's score became the play item's record

    MenuViewCompetition();
    void InitView() override;
    void Update() override;

    void AndNowStartPointsAnimation();
    void AndFinalPointEnter();
    void PlayPong();
    void screenBlur();

    void Home();
    void Restart();
    void Next();
    void Replay();

private:
    void CountWin();
    void CountLoss();
    void ShowLevel(float shownLevel, float shownMultiplier);
    static void ButtonEvent(const char* part, const char* suffix);
    static float FlightTime();
};

// One play item (scenario mission, free flight, exercise, competition) with its record and
// played time from the preferences store, and the static table of all of them with the stars,
// rank and achievements that come from the records.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ChallengerType.h"
#include "core/PlayBoxType.h"
#include "core/PlayBoxWeather.h"

namespace engine {
class Culture;
}
class AircraftItem;
class ScenarioItem;

class PlayBox {
public:

    // Games-service identifiers (settings of the build).
    static constexpr std::string_view kLandingsLeaderboard = "leaderboard_landings";
    // "leaderboard_TARANTO" and so on; empty for a scenario without a leaderboard.
    static std::string ScenarioLeaderboard(std::string_view scenario);

    // Stores the fields, builds the texts and loads the record.
    PlayBox(std::string _ID, std::string _ScenarioName, std::string _aircraft, std::string _carrierType,
            std::string _sceneName, std::string _AirportIdent, int _tab, int _index, std::string _levelName,
            std::string _oldLevelName, std::string _nextID, PlayBoxType _playBoxType, PlayBoxWeather _weather,
            ChallengerType _challengerType, float _bronze, float _silver, float _gold,
            std::string _onlineChallengeId);

    std::string ID;
    std::string levelName;  // level template name; also the key of the record and played time
    int tab = 0;
    std::string aircraft;      // empty: the selected vehicle
    std::string oldLevelName;  // legacy record key taken over by LoadRecord
    PlayBoxType playBoxType = PlayBoxType::Mission;
    int index = 0;
    std::string AirportIdent;
    PlayBoxWeather weather;
    ChallengerType challengerType = ChallengerType::Score;
    float bronze = 0, silver = 0, gold = 0;  // 0: any result earns the medal
    bool isOnline = false;
    std::string onlineChallengeId;
    bool randomAircraft = false;
    std::string nextID;
    std::string CarrierType;
    std::string ScenarioName;
    std::string sceneName;

    std::string TitleAndNumber, FullTitleAndNumber, Title, ButtonTitle, ButtonDescription, BoxTitle,
        BoxDescription, IntroDescription, FinalDescription;

    float score = 0;      // the last result saved in this run
    float record = 0;     // the stored best result; 0 = none
    // A record is stored. Competition points can be zero or negative, so for them this, not
    // record != 0, tells a first score from a record to beat.
    bool hasRecord = false;
    float playedfor = 0;  // the stored played time; 0 = none

    // The catalogue entry of `aircraft` (the selected vehicle when empty), or null.
    std::shared_ptr<::AircraftItem> AircraftItem() const;
    // The catalogue entry of `ScenarioName`, or null.
    std::shared_ptr<::ScenarioItem> ScenarioItem() const;
    // kg the vehicle starts with: the player's chosen load for free flights, exercises and the
    // competition, full internal tanks for the rest; 0 (logged) without a vehicle.
    float InitialFuel() const;

    bool Completed() const { return playBoxType == PlayBoxType::Competition ? hasRecord : record != 0; }
    bool Played() const { return playedfor > 0; }

    // +1 when result a beats reference b, 0 for an equal time or distance, -1 otherwise.
    // No result (0) never beats anything; anything beats no reference (0).
    int compareValue(float a, float b) const;
    bool LowerIsBetter() const { return ::LowerIsBetter(challengerType); }

    // Held by the record or by this run's score.
    bool hasBronze() const;
    bool hasSilver() const;
    bool hasGold() const;
    bool hasBronze(float value) const { return compareValue(value, bronze) > 0; }
    bool hasSilver(float value) const { return compareValue(value, silver) > 0; }
    bool hasGold(float value) const { return compareValue(value, gold) > 0; }
    int Medals() const { return hasBronze() + hasSilver() + hasGold(); }

    std::string formatUnit() const { return std::string(UnitOf(challengerType)); }
    // The result as shown to the player, in the player's culture.
    std::string formatValue(float value) const;
    std::string formatValue(float value, const engine::Culture& culture) const;

    // Reads "score_{levelName}" and "playedfor_{levelName}". A stored value that is not a number
    // or is negative reads as none (logged).
    void LoadRecord();
    // score = result; the record key is written when there is no record or the result is
    // better. `record` is left for the caller's LoadRecord, so a result page can still compare
    // this run against the previous record. A result that is negative or not a number is refused,
    // except on a competition item, whose points are better when higher and may be 0 or negative.
    void SaveScore(float result);
    // The result is a new record: the first one, or better than the stored one.
    bool IsNewRecord(float result) const;
    void SavePlayedFor(float time);

    std::string ScoreKey() const { return "score_" + levelName; }
    std::string PlayedForKey() const { return "playedfor_" + levelName; }

    // The table: built by LoadPlayBoxes, replaced whole by a rebuild (shared so that a selected
    // item outlives a rebuild until the menus choose again).
    static std::vector<std::shared_ptr<PlayBox>> PlayBoxes;
    // Achievement keys completed since FirstCheckAchievements.
    static std::vector<std::string> AchievementsUnlocked;

    static void LoadPlayBoxes();
    // The first item with that id, or null.
    static std::shared_ptr<PlayBox> Find(std::string_view id);
    // Sum of the mission records of a scenario; 0 as soon as one mission has none.
    static float GetScenarioTime(std::string_view scenario);
    static int GetTabStars(std::string_view scenario);
    static int GetTotalStars();
    static std::string GetMedalSprite();
    static std::string GetMedalDescription();
    static int GetMissionsCompleted();
    static int GetChallengesCompleted();
    static void FirstCheckAchievements();
    static bool CheckAchievements();
    // Reports go out only on the flavour that has the service (GOOGLE) and while signed in.
    static bool CanReport();

private:
    void BuildTexts();
    void ReportScenarioTotal(float storedResult) const;
};


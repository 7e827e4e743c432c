// Play items: texts, comparison of results, records, medals, stars and the reports that
// follow from them.
#include "core/PlayBox.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Achievements.h"
#include "core/AircraftItem.h"
#include "core/Master.h"
#include "core/NavalRank.h"
#include "core/PlayBoxTable.h"
#include "core/ScenarioItem.h"
#include "core/StoredNumber.h"
#include "engine/Culture.h"
#include "engine/GamesService.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/TextFormat.h"

// Builds each play item's texts, keeps its best result in the preferences store and derives
// medals, stars, rank and online reports from it. Construction fills the texts and then reads the
// record; SaveScore writes a better result to the store but leaves the in-memory record alone, so
// LoadRecord has to follow once the old record is no longer needed. Nearly every judgement goes
// through compareValue, which hides whether the item is better low or high. The static functions
// walk the shared list of items, so LoadPlayBoxes must have filled it before their totals mean
// anything.
std::vector<std::shared_ptr<PlayBox>> PlayBox::PlayBoxes;
std::vector<std::string> PlayBox::AchievementsUnlocked;

namespace {

using engine::Localization;

// A key with a row but no text in any language reads as its own key: treat it as absent.
bool HasText(const std::string& key) { return Localization::Has(key) && Localization::Get(key) != key; }

// Only ASCII a to z change; accented letters in a translated scenario name pass through in lower
// case.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A stored result may be any finite float, up to 3e38: beyond the range of a long long the
// conversion would be undefined, so it saturates.
long long Whole(double value) {
    // Kept below the long long maximum of about 9.22e18, because that maximum itself rounds up to
    // 2^63 as a double and would no longer fit.
    constexpr double kLimit = 9.0e18;
    return static_cast<long long>(std::clamp(value, -kLimit, kLimit));
}

// Leaderboards take integers: hundredths, to the nearest, halves to the even one.
long long Hundredths(double value) { return Whole(std::nearbyint(value * 100.0)); }

// Whole milliseconds of a time, truncated on the decimal value the float stands for, so that a
// stored 0.29 s shows .290 and not the .289 of its binary approximation.
long long WholeMilliseconds(float seconds) {
    // The shortest text that reads back as the same float is "0.29" here; parsing it as a double
    // gives the decimal value the player would expect.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    double exact = 0;
    std::from_chars(text, end, exact);
    // The small addend covers a product that lands just under a whole number, which floor would
    // otherwise drop by a full millisecond.
    return Whole(std::floor(exact * 1000.0 + 1e-6));
}

// Competition points as stored: any finite number, negatives included; anything else reads as
// no record (logged).
float CompetitionPoints(const std::string& key, const std::string& owner) {
    const engine::PrefType type = engine::Prefs::TypeOf(key);
    // Zero is also a legal score, so the caller has to ask the store whether the key exists before
    // it trusts this as a record.
    if (type == engine::PrefType::None) return 0;
    // An integer entry is accepted as points too; an entry of another type becomes NaN and takes
    // the same warning path as a non-finite float.
    const float v = type == engine::PrefType::Int ? static_cast<float>(engine::Prefs::GetInt(key))
                    : type == engine::PrefType::Float ? engine::Prefs::GetFloat(key)
                                                      : std::nanf("");
    if (!std::isfinite(v)) engine::Log::Warning("play item " + owner + ": stored points under " + key + " are not a number");
    return v;
}

bool IsScenarioWithLeaderboard(std::string_view scenario) {
    return scenario == "TARANTO" || scenario == "LASPEZIA" || scenario == "CATANIA";
}

}  // namespace

std::string PlayBox::ScenarioLeaderboard(std::string_view scenario) {
    // ReportScenarioTotal takes the empty string as the sign to send nothing.
    if (!IsScenarioWithLeaderboard(scenario)) return "";
    return "leaderboard_" + std::string(scenario);
}

// Members are initialised in the order the class declares them, so isOnline reads
// _onlineChallengeId before onlineChallengeId moves from it. Swapping those two declarations would
// break the flag.
PlayBox::PlayBox(std::string _ID, std::string _ScenarioName, std::string _aircraft, std::string _carrierType,
                 std::string _sceneName, std::string _AirportIdent, int _tab, int _index, std::string _levelName,
                 std::string _oldLevelName, std::string _nextID, PlayBoxType _playBoxType, PlayBoxWeather _weather,
                 ChallengerType _challengerType, float _bronze, float _silver, float _gold,
                 std::string _onlineChallengeId)
    : ID(std::move(_ID)),
      levelName(std::move(_levelName)),
      tab(_tab),
      aircraft(std::move(_aircraft)),
      oldLevelName(std::move(_oldLevelName)),
      playBoxType(_playBoxType),
      index(_index),
      AirportIdent(std::move(_AirportIdent)),
      weather(_weather),
      challengerType(_challengerType),
      bronze(_bronze),
      silver(_silver),
      gold(_gold),
      isOnline(!_onlineChallengeId.empty()),
      onlineChallengeId(std::move(_onlineChallengeId)),
      nextID(std::move(_nextID)),
      CarrierType(std::move(_carrierType)),
      ScenarioName(std::move(_ScenarioName)),
      sceneName(std::move(_sceneName)) {
    BuildTexts();
    // Needs levelName for the store keys and playBoxType for the choice of reading rules, so it
    // runs after all fields are set.
    LoadRecord();
}

void PlayBox::BuildTexts() {
    const std::string& L = levelName;
    // Falls back to ButtonDescription as it is at the time of the call, so a case must assign that
    // field before it calls this.
    auto boxDescription = [&] {
        return HasText(L + "BoxDescr") ? Localization::Get(L + "BoxDescr") : ButtonDescription;
    };
    switch (playBoxType) {
        case PlayBoxType::Mission:
            Title = ButtonTitle = BoxTitle = Localization::Get(L + "ButtonTitle");
            ButtonDescription = Localization::Get(L + "ButtonDescr");
            BoxDescription = boxDescription();
            IntroDescription = Localization::Get(L + "Intro");
            FinalDescription = Localization::Get(L + "Final");
            TitleAndNumber = engine::Format("{0} {1:00}", Localization::Get("mission"), index);
            FullTitleAndNumber = engine::Format("{0} // {1} {2:00}", Upper(Localization::Get(ScenarioName)),
                                                Localization::Get("mission"), index);
            break;
        case PlayBoxType::Challenge: {
            // A challenger type without a key word leaves the titles and the button description
            // empty, while the numbered titles are still built.
            const std::string_view word = ChallengeKeyWord(challengerType);
            if (!word.empty()) {
                const std::string stem = "challenge" + std::string(word);
                Title = ButtonTitle = BoxTitle = Localization::Get(stem + "Title");
                ButtonDescription = Localization::Get(stem + "Descr");
            }
            BoxDescription = ButtonDescription;
            TitleAndNumber = engine::Format("CHALLENGE {0:00}", index);
            FullTitleAndNumber = engine::Format("{0} // CHALLENGE {1:00}", ScenarioName, index);
            break;
        }
        case PlayBoxType::FreeFlight: {
            // Without an underscore find returns npos and substr keeps the whole name:
            // "taranto02a" stays "taranto02a".
            const std::string base = L.substr(0, L.find('_'));
            // The free-flight texts are themselves formats that name the base level.
            ButtonDescription = engine::Format(Localization::Get(L + "ButtonDescr"), base);
            BoxDescription = engine::Format(Localization::Get(L + "BoxDescr"), base);
            // The intro decides for both texts: without one, the final text stays empty even if a
            // translation exists.
            if (HasText(L + "Intro")) {
                IntroDescription = Localization::Get(L + "Intro");
                FinalDescription = Localization::Get(L + "Final");
            }
            TitleAndNumber = engine::Format("SECONDARY {0:00}", index);
            FullTitleAndNumber = engine::Format("{0} // SECONDARY {1:00}", ScenarioName, index);
            break;
        }
        case PlayBoxType::Tutorials:
            Title = Localization::Get(L + "ButtonDescr");
            ButtonTitle = Localization::Get("tutorial");
            BoxTitle = engine::Format("{0} {1}", Localization::Get("tutorial"), index);
            ButtonDescription = Localization::Get(L + "ButtonDescr");
            BoxDescription = boxDescription();
            TitleAndNumber = engine::Format("TRAINING {0:00}", index);
            FullTitleAndNumber = engine::Format("{0} // TRAINING {1:00}", ScenarioName, index);
            break;
        // These texts are keyed by ID and not by levelName, because several exercises share one
        // level: G102, G202 and G204 all use "fscarriertakeoff" and still need their own titles.
        case PlayBoxType::Competition:
        case PlayBoxType::FlightSimulator:
            Title = ButtonTitle = BoxTitle = Localization::Get(ID + "ButtonTitle");
            ButtonDescription = Localization::Get(ID + "ButtonDescr");
            BoxDescription = HasText(ID + "BoxDescr") ? Localization::Get(ID + "BoxDescr")
                                                                 : ButtonDescription;
            TitleAndNumber = FullTitleAndNumber = Title;
            break;
    }
}

// Null is possible when the named vehicle is not in the catalogue, so callers check the result as
// InitialFuel does.
std::shared_ptr<AircraftItem> PlayBox::AircraftItem() const {
    if (aircraft.empty()) return Master::SelectedAircraftItem();
    for (const auto& a : Master::Aircrafts())
        if (a->ID == aircraft) return a;
    return nullptr;
}

std::shared_ptr<ScenarioItem> PlayBox::ScenarioItem() const {
    for (const auto& s : Master::Scenarios())
        if (s->ID == ScenarioName) return s;
    return nullptr;
}

float PlayBox::InitialFuel() const {
    const auto vehicle = AircraftItem();
    if (!vehicle) {
        engine::Log::Error("play item " + ID + ": vehicle '" + aircraft + "' is not in the catalogue, no fuel");
        return 0;
    }
    switch (playBoxType) {
        case PlayBoxType::FreeFlight:
        case PlayBoxType::Competition:
        case PlayBoxType::FlightSimulator: return vehicle->GetSettingFuelKg();
        default: return vehicle->InternalFuel;
    }
}

int PlayBox::compareValue(float a, float b) const {
    // The zero tests come first because 0 means "no result": in a lower-is-better item it would
    // otherwise beat every time. With both at 0 the answer is -1, so an empty result is not an
    // improvement.
    if (a == 0) return -1;
    if (b == 0) return 1;
    // Where lower is better, 290 against 300 gives 1 and 300 against 300 gives 0. In the other
    // direction an equal value counts as a win, so 100 points reach a threshold of 100.
    if (LowerIsBetter()) {
        if (a < b) return 1;
        return a == b ? 0 : -1;
    }
    return a >= b ? 1 : -1;
}

// The score is tested beside the record because SaveScore leaves the record stale until the next
// LoadRecord. Where lower is better a time must be under the threshold: with 480, a result of
// 479.9 earns the medal and 480 does not.
bool PlayBox::hasBronze() const { return compareValue(record, bronze) > 0 || compareValue(score, bronze) > 0; }
bool PlayBox::hasSilver() const { return compareValue(record, silver) > 0 || compareValue(score, silver) > 0; }
bool PlayBox::hasGold() const { return compareValue(record, gold) > 0 || compareValue(score, gold) > 0; }

std::string PlayBox::formatValue(float value) const { return formatValue(value, Master::AppCulture()); }

std::string PlayBox::formatValue(float value, const engine::Culture& culture) const {
    using engine::Format;
    // Free flights show only that they were finished, whatever the points, so this test comes
    // before the choice by unit.
    if (playBoxType == PlayBoxType::FreeFlight) return value > 0 ? Localization::Get("COMPLETED") : "";
    // The unit tells the shape: every time kind is in seconds, every distance in metres.
    const std::string_view unit = UnitOf(challengerType);
    if (unit == "sec") {
        if (value == 0) return "--:--.--";
        // 83.456 s becomes 83456 ms and prints as 01:23.456. Minutes do not roll over into hours,
        // so 3725 s prints as 62:05.000.
        const long long ms = WholeMilliseconds(value);
        return Format(culture, "{0:00}:{1:00}.{2:000}", ms / 60000, (ms / 1000) % 60, ms % 1000);
    }
    if (unit == "mt/sec") return value == 0 ? "--" : Format(culture, "{0:0.000} mt/sec", value);
    if (unit == "mt") return value == 0 ? "--" : Format(culture, "{0:#,##0.00} mt", value);
    if (unit == "kn") return value == 0 ? "--" : Format(culture, "{0:#,##0.00} kn", value);
    // A score type without a unit shows 0 as a number, while the units above show dashes and the
    // points format below shows nothing.
    if (unit.empty()) return value == 0 ? "0" : Format(culture, "{0:#,##0}", value);
    return value == 0 ? "" : Format(culture, "{0:#,##0} Pt", value);
}

void PlayBox::LoadRecord() {
    playedfor = StoredNumber::Read(PlayedForKey(), "play item " + ID);
    // Competition points are read apart from the rest because StoredNumber turns negative values
    // into none, and a negative score is valid here.
    if (playBoxType == PlayBoxType::Competition) {
        record = CompetitionPoints(ScoreKey(), ID);
        // Both tests are needed: a missing key reads as a finite 0, and a damaged entry has a key
        // but reads as NaN.
        hasRecord = std::isfinite(record) && engine::Prefs::HasKey(ScoreKey());
        if (!hasRecord) record = 0;
        return;
    }
    record = StoredNumber::Read(ScoreKey(), "play item " + ID);
    hasRecord = record != 0;
    if (!oldLevelName.empty() && engine::Prefs::HasKey(oldLevelName)) {
        const float old = StoredNumber::Read(oldLevelName, "play item " + ID);
        if (old > record) SaveScore(old);
    }
}

bool PlayBox::IsNewRecord(float result) const {
    // A first score of -5 is a record although it is below zero; after that -8 and another -5 are
    // not, since only a strictly higher score counts.
    if (playBoxType == PlayBoxType::Competition) return std::isfinite(result) && (!hasRecord || result > record);
    return record == 0 || compareValue(result, record) > 0;
}

void PlayBox::SaveScore(float result) {
    // Comes before the negative check below, which would refuse valid competition points. A result
    // that is not finite skips this branch and is refused there.
    if (playBoxType == PlayBoxType::Competition && std::isfinite(result)) {
        score = result;
        if (IsNewRecord(result)) engine::Prefs::SetFloat(ScoreKey(), result);
        // Each saved landing score is reported, not only a new record.
        if (isOnline && onlineChallengeId == "landings" && CanReport())
            engine::GamesService::Current().ReportScore(kLandingsLeaderboard, Hundredths(score));
        return;
    }
    if (!std::isfinite(result) || result < 0) {
        engine::Log::Error("play item " + ID + ": result is negative or not a number, not saved");
        return;
    }
    score = result;
    // Tracks what the store holds after this call: the old record, or the new result only if the
    // write succeeded. The scenario total needs it because the record member is not updated here.
    float stored = record;
    if (record == 0 || compareValue(result, record) > 0) {
        if (engine::Prefs::SetFloat(ScoreKey(), result)) stored = result;
    }
    // Runs after every accepted mission result, record or not, so a total that could not go out
    // while signed out gets another chance.
    if (playBoxType == PlayBoxType::Mission) ReportScenarioTotal(stored);
    if (isOnline && onlineChallengeId == "landings" && CanReport())
        engine::GamesService::Current().ReportScore(kLandingsLeaderboard, Hundredths(score));
}

// The scenario total counts this item with what the store now holds for it, so finishing the
// last mission of a scenario reports the complete total at once.
void PlayBox::ReportScenarioTotal(float storedResult) const {
    const std::string board = ScenarioLeaderboard(ScenarioName);
    if (board.empty() || !CanReport()) return;
    double total = 0;
    for (const auto& p : PlayBoxes) {
        if (p->playBoxType != PlayBoxType::Mission || p->ScenarioName != ScenarioName) continue;
        // This item's own record member may still be the old one, so its entry is recognised by
        // level name and replaced by the value passed in.
        const float r = p->levelName == levelName ? storedResult : p->record;
        // One unfinished mission stops the report, since a partial sum would look like a better
        // total time.
        if (r == 0) return;
        total += r;
    }
    // The board gets hundredths: a total of 2345.5 s is sent as 234550.
    if (total > 0) engine::GamesService::Current().ReportScore(board, Hundredths(total));
}

void PlayBox::SavePlayedFor(float time) {
    if (!std::isfinite(time) || time < 0) {
        engine::Log::Error("play item " + ID + ": played time is negative or not a number, not saved");
        return;
    }
    // Better follows the item's own direction, so the shortest time is kept where lower is better
    // and the longest elsewhere. Unlike the record, the member is updated at once, but only after
    // a successful write.
    if (playedfor == 0 || compareValue(time, playedfor) > 0) {
        if (engine::Prefs::SetFloat(PlayedForKey(), time)) playedfor = time;
    }
}

void PlayBox::LoadPlayBoxes() {
    AchievementsUnlocked.clear();
    // Emptied before Create because the constructors may call SaveScore for a legacy record, and
    // the total it works out must not mix in items of the old table.
    PlayBoxes.clear();
    PlayBoxes = PlayBoxTable::Create();
    // Must follow the assignment, as the achievements are computed from the stars of the new
    // items.
    FirstCheckAchievements();
}

std::shared_ptr<PlayBox> PlayBox::Find(std::string_view id) {
    for (const auto& p : PlayBoxes)
        if (p->ID == id) return p;
    return nullptr;
}

// Also returns 0 for a name that no mission carries, so 0 does not tell an unknown scenario from
// an incomplete one.
float PlayBox::GetScenarioTime(std::string_view scenario) {
    float total = 0;
    for (const auto& p : PlayBoxes) {
        if (p->playBoxType != PlayBoxType::Mission || p->ScenarioName != scenario) continue;
        if (p->record == 0) return 0;
        total += p->record;
    }
    return total;
}

namespace {
// Free flights and exercises have medal thresholds of 0, so any non-zero result would hold all
// three medals and add 3 stars. This filter keeps them out of both star totals.
bool EarnsStars(const PlayBox& p) {
    return p.playBoxType == PlayBoxType::Mission || p.playBoxType == PlayBoxType::Challenge;
}
}  // namespace

int PlayBox::GetTabStars(std::string_view scenario) {
    int stars = 0;
    for (const auto& p : PlayBoxes)
        if (p->ScenarioName == scenario && EarnsStars(*p)) stars += p->Medals();
    return stars;
}

// Medals are counted per item, up to 3 each: the 24 missions of the table give 72 at most, which
// is exactly the threshold of the highest rank.
int PlayBox::GetTotalStars() {
    int stars = 0;
    for (const auto& p : PlayBoxes)
        if (EarnsStars(*p)) stars += p->Medals();
    return stars;
}

std::string PlayBox::GetMedalSprite() { return std::string(NavalRank::ForStars(GetTotalStars()).sprite); }
std::string PlayBox::GetMedalDescription() { return std::string(NavalRank::ForStars(GetTotalStars()).title); }

int PlayBox::GetMissionsCompleted() {
    return static_cast<int>(std::count_if(PlayBoxes.begin(), PlayBoxes.end(), [](const auto& p) {
        return p->playBoxType == PlayBoxType::Mission && p->Completed();
    }));
}

int PlayBox::GetChallengesCompleted() {
    return static_cast<int>(std::count_if(PlayBoxes.begin(), PlayBoxes.end(), [](const auto& p) {
        return p->playBoxType == PlayBoxType::Challenge && p->Completed();
    }));
}

bool PlayBox::CanReport() {
    // The flavour is tested first, so the games service is not even asked on other markets.
    return Master::Market() == eMarket::GOOGLE && engine::GamesService::Current().IsSignedIn();
}

bool PlayBox::CheckAchievements() {
    // Update runs before Report so that achievements completed by the latest stars can go out in
    // the same call.
    Achievements::Update(GetTotalStars(), AchievementsUnlocked);
    if (CanReport()) Achievements::Report();
    // The list is not emptied here, so later calls keep returning true until it is cleared.
    return !AchievementsUnlocked.empty();
}

// Sets the baseline at start: achievements already earned by stored records are processed and then
// dropped from the list, so only later ones count as newly unlocked.
void PlayBox::FirstCheckAchievements() {
    CheckAchievements();
    AchievementsUnlocked.clear();
}


// The table of play items and the texts built for each kind.
#include <set>

#include "tests/core/PlayBoxFixture.h"


using PlayBoxTableTest = PlayBoxFixture;

// The checked positions pin the borders between blocks: the 01 items end at index 11, the 02 items
// start at 12, the last numbered item sits at 37 and the G items begin at 38. Inserting or moving
// a row shifts these indexes, so they must change with the table.
TEST_F(PlayBoxTableTest, HoldsEveryItemInTableOrder) {
    ASSERT_EQ(PlayBox::PlayBoxes.size(), 56u);
    EXPECT_EQ(PlayBox::PlayBoxes.front()->ID, "0101");
    EXPECT_EQ(PlayBox::PlayBoxes[11]->ID, "0105a");
    EXPECT_EQ(PlayBox::PlayBoxes[12]->ID, "0201");
    EXPECT_EQ(PlayBox::PlayBoxes[37]->ID, "0308a");
    EXPECT_EQ(PlayBox::PlayBoxes[38]->ID, "G101");
    EXPECT_EQ(PlayBox::PlayBoxes.back()->ID, "G601");

    std::set<std::string> ids;
    int missions = 0, freeFlights = 0;
    for (const auto& p : PlayBox::PlayBoxes) {
        // insert() reports false in second when the id is already there. Ids must stay unique
        // because nextID and Find refer to an item by id alone.
        EXPECT_TRUE(ids.insert(p->ID).second) << "duplicate id " << p->ID;
        EXPECT_EQ(p->tab, 0);
        EXPECT_FALSE(p->randomAircraft);
        EXPECT_TRUE(p->oldLevelName.empty());
        if (p->playBoxType == PlayBoxType::Mission) {
            ++missions;
            // A mission is measured in time, so a smaller limit is the better medal. Item 0101,
            // for example, has 480, 360 and 300. The strict comparisons also reject two equal
            // limits.
            EXPECT_EQ(p->challengerType, ChallengerType::LevelTime) << p->ID;
            // Times: bronze is the slowest.
            EXPECT_GT(p->bronze, p->silver) << p->ID;
            EXPECT_GT(p->silver, p->gold) << p->ID;
            EXPECT_GT(p->gold, 0) << p->ID;
        }
        if (p->playBoxType == PlayBoxType::FreeFlight) {
            ++freeFlights;
            // The trailing 'a' marks a free flight beside a numbered mission, as in 0105a. These
            // items are scored but carry no gold limit.
            EXPECT_EQ(p->ID.back(), 'a');
            EXPECT_EQ(p->challengerType, ChallengerType::Score);
            EXPECT_EQ(p->gold, 0);
        }
        // Every next id leads to an item or to a scenario page.
        if (!p->nextID.empty() && p->nextID != "LASPEZIA" && p->nextID != "CATANIA") {
            // LASPEZIA and CATANIA are left out because they are scenario names, which Find cannot
            // resolve as item ids. An empty nextID ends the chain.
            EXPECT_NE(PlayBox::Find(p->nextID), nullptr) << p->ID << " -> " << p->nextID;
        }
    }
    // 24 missions and 14 free flights make 38, which is also the index of the first G item.
    EXPECT_EQ(missions, 24);
    EXPECT_EQ(freeFlights, 14);
}

TEST_F(PlayBoxTableTest, ScenarioRowsCarryTheirColumns) {
    // A row is passed to the constructor as a long list of strings and numbers by position, so two
    // swapped neighbours would still compile. Reading back one full row catches such a swap.
    const PlayBox& first = Item("0101");
    EXPECT_EQ(first.levelName, "taranto01");
    EXPECT_EQ(first.ScenarioName, "TARANTO");
    EXPECT_EQ(first.sceneName, "sceneTAR");
    EXPECT_EQ(first.AirportIdent, "LIBG");
    EXPECT_EQ(first.aircraft, "TIRNA");
    EXPECT_EQ(first.CarrierType, "");
    EXPECT_EQ(first.index, 1);
    EXPECT_EQ(first.nextID, "0102");
    EXPECT_EQ(first.bronze, 480);
    EXPECT_EQ(first.silver, 360);
    EXPECT_EQ(first.gold, 300);

    const PlayBox& night = Item("0107");
    EXPECT_EQ(night.CarrierType, "CarrierTirna");
    // A mission with its own weather must not take it from the settings; the values below would
    // otherwise depend on the player.
    EXPECT_FALSE(night.weather.fromSettings);
    EXPECT_FLOAT_EQ(night.weather.TimeUTC, 3.5f);
    EXPECT_EQ(night.weather.CloudType, PlayBoxWeather::Clouds::Few);
    EXPECT_EQ(night.weather.CloudsBase, 2000);
    EXPECT_EQ(night.weather.OceanType, PlayBoxWeather::Ocean::Calm);

    const PlayBox& windy = Item("0203");
    EXPECT_EQ(windy.weather.Wind, 20);
    EXPECT_EQ(windy.weather.WindDirection, 30);
    EXPECT_EQ(windy.weather.CloudType, PlayBoxWeather::Clouds::Scattered);
    EXPECT_EQ(windy.weather.OceanType, PlayBoxWeather::Ocean::Medium);

    // The last mission of a scenario points to the next scenario's name instead of an item id, and
    // the last one of all points nowhere.
    EXPECT_EQ(Item("0108").nextID, "LASPEZIA");
    EXPECT_EQ(Item("0208").nextID, "CATANIA");
    EXPECT_EQ(Item("0208").weather.WeatherType, PlayBoxWeather::Sky::Storm);
    EXPECT_EQ(Item("0308").nextID, "");
    EXPECT_EQ(Item("0308").weather.OceanType, PlayBoxWeather::Ocean::Calm);

    const PlayBox& sail = Item("0208a");
    EXPECT_EQ(sail.playBoxType, PlayBoxType::FreeFlight);
    EXPECT_EQ(sail.aircraft, "LINDORMA");
    EXPECT_EQ(sail.sceneName, "sceneSPE");
    EXPECT_EQ(sail.AirportIdent, "LIQW");
    EXPECT_EQ(Item("0305a").sceneName, "sceneCAT");
    EXPECT_EQ(Item("0305a").AirportIdent, "LICC");
    EXPECT_EQ(Item("0305a").CarrierType, "CarrierTirna");
}

TEST_F(PlayBoxTableTest, ExercisesShareTheSettingsWeatherAndOnlyTheCompetitionIsOnline) {
    // 38 is the index of G101, checked in the table order test. Rows added before it move this
    // start.
    for (size_t i = 38; i < PlayBox::PlayBoxes.size(); ++i) {
        const PlayBox& p = *PlayBox::PlayBoxes[i];
        EXPECT_TRUE(p.weather.fromSettings) << p.ID;
        EXPECT_EQ(p.index, 0);
        EXPECT_EQ(p.nextID, "");
        EXPECT_EQ(p.sceneName, "sceneTAR");
        EXPECT_EQ(p.AirportIdent, "LIBG");
        // One sum stands for three checks: none of the G items has a medal limit.
        EXPECT_EQ(p.bronze + p.silver + p.gold, 0);
        // Comparing two conditions checks both directions: G501 must be online and the other items
        // must not be.
        EXPECT_EQ(p.isOnline, p.ID == "G501") << p.ID;
    }
    const PlayBox& competition = Item("G501");
    EXPECT_EQ(competition.playBoxType, PlayBoxType::Competition);
    EXPECT_EQ(competition.challengerType, ChallengerType::HitPoint);
    EXPECT_EQ(competition.onlineChallengeId, "landings");
    EXPECT_EQ(Item("G601").ScenarioName, "");
    EXPECT_EQ(Item("G403").levelName, "fsshipregata");
    EXPECT_EQ(Item("G203").CarrierType, "CarrierTirna");
    // Exercises that share a level name share a record.
    Item("G102").SaveScore(50);
    // The 50 was saved through G102, so G202 has to read it from the store under the common level
    // name before its record field is compared.
    Item("G202").LoadRecord();
    EXPECT_EQ(Item("G202").record, 50);
}

TEST_F(PlayBoxTableTest, RebuildReplacesItemsButKeepsAHeldOneAlive) {
    // The shared pointer keeps the old item alive across the rebuild. Its address therefore cannot
    // be reused by the new item, which makes the inequality below reliable.
    std::shared_ptr<PlayBox> held = PlayBox::Find("0101");
    Item("0101").SaveScore(400);
    PlayBox::LoadPlayBoxes();
    EXPECT_NE(PlayBox::Find("0101"), held);
    EXPECT_EQ(held->ID, "0101");
    // The new object shows 400 although the score was saved through the old one, so a rebuild must
    // bring the stored records back.
    EXPECT_EQ(Item("0101").record, 400);
}

TEST_F(PlayBoxTableTest, TextsFollowTheKind) {
    // Columns are separated by tabs, with the key first. Rows may stop after the English column. A
    // key with an empty text, like taranto02aIntro, is different from a key that is absent.
    engine::Localization::Load(
        "key\tenglish\titalian\n"
        "mission\tMission\tMissione\n"
        "TARANTO\tTaranto\n"
        "taranto01ButtonTitle\tHarbour exit\n"
        "taranto01ButtonDescr\tLeave the harbour\n"
        "taranto01Intro\tGood morning\n"
        "taranto01Final\tWell done\n"
        "taranto02BoxDescr\tLong text\n"
        "taranto02aButtonDescr\tFree flight over {0}\n"
        "taranto02aBoxDescr\tBox of {0}\n"
        "taranto02aIntro\t\n"
        "G501ButtonTitle\tLanding contest\n"
        "challengeHitPointTitle\tHit the spot\n"
        "challengeHitPointDescr\tLand on the mark\n");
    // The texts are fields filled while the items are built, so a new language table shows only
    // after a rebuild. The references below are taken afterwards for the same reason.
    PlayBox::LoadPlayBoxes();

    // A mission looks its texts up by level name plus a suffix: taranto01 with ButtonTitle gives
    // "Harbour exit". The number is the index padded to two digits, and the full title starts with
    // the raw scenario name TARANTO, not its text "Taranto".
    const PlayBox& m = Item("0101");
    EXPECT_EQ(m.Title, "Harbour exit");
    EXPECT_EQ(m.ButtonTitle, "Harbour exit");
    EXPECT_EQ(m.BoxTitle, "Harbour exit");
    EXPECT_EQ(m.ButtonDescription, "Leave the harbour");
    EXPECT_EQ(m.BoxDescription, "Leave the harbour");  // no box text: the button's
    EXPECT_EQ(m.IntroDescription, "Good morning");
    EXPECT_EQ(m.FinalDescription, "Well done");
    EXPECT_EQ(m.TitleAndNumber, "Mission 01");
    EXPECT_EQ(m.FullTitleAndNumber, "TARANTO // Mission 01");
    EXPECT_EQ(Item("0102").BoxDescription, "Long text");
    EXPECT_EQ(Item("0103").Title, "taranto03ButtonTitle");  // a missing text shows its key

    // A free flight fills the {0} in its descriptions and has an empty title, where a mission
    // without a title text would show the key.
    const PlayBox& f = Item("0102a");
    EXPECT_EQ(f.ButtonDescription, "Free flight over taranto02a");
    EXPECT_EQ(f.BoxDescription, "Box of taranto02a");
    EXPECT_EQ(f.Title, "");
    EXPECT_EQ(f.IntroDescription, "");  // the intro key has no text
    EXPECT_EQ(f.TitleAndNumber, "SECONDARY 02");
    EXPECT_EQ(f.FullTitleAndNumber, "TARANTO // SECONDARY 02");

    // A competition builds its keys from the item id instead of the level name, and its title also
    // takes the place of the numbered titles.
    const PlayBox& c = Item("G501");
    EXPECT_EQ(c.Title, "Landing contest");
    EXPECT_EQ(c.TitleAndNumber, "Landing contest");
    EXPECT_EQ(c.FullTitleAndNumber, "Landing contest");
    EXPECT_EQ(c.ButtonDescription, "G501ButtonDescr");

    // The table is not needed here: the constructor alone builds the texts. A challenge takes them
    // from its challenger type, so HitPoint selects challengeHitPointTitle, and index 3 becomes
    // "03".
    PlayBox challenge("C1", "LASPEZIA", "", "", "sceneSPE", "LIQW", 0, 3, "challenge1", "", "", PlayBoxType::Challenge,
                      PlayBoxWeather{}, ChallengerType::HitPoint, 10, 5, 2, "");
    EXPECT_EQ(challenge.Title, "Hit the spot");
    EXPECT_EQ(challenge.BoxDescription, "Land on the mark");
    EXPECT_EQ(challenge.TitleAndNumber, "CHALLENGE 03");
    EXPECT_EQ(challenge.FullTitleAndNumber, "LASPEZIA // CHALLENGE 03");

    // The tutorial's box title uses the plain index, "tutorial 2", while the numbered title pads
    // it to "TRAINING 02".
    PlayBox tutorial("T1", "TARANTO", "", "", "sceneTAR", "LIBG", 0, 2, "tut1", "", "", PlayBoxType::Tutorials,
                     PlayBoxWeather{}, ChallengerType::Score, 0, 0, 0, "");
    EXPECT_EQ(tutorial.ButtonTitle, "tutorial");
    EXPECT_EQ(tutorial.BoxTitle, "tutorial 2");
    EXPECT_EQ(tutorial.TitleAndNumber, "TRAINING 02");
}

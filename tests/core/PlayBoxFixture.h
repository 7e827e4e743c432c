// A fresh preferences store, a local games service and the play-item table for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/DeviceInfo.h"
#include "engine/GamesService.h"
#include "engine/LocalGamesService.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"

class PlayBoxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::Use(engine::PreferencesStore::OpenInMemory());
        auto service = std::make_unique<engine::LocalGamesService>();
        games = service.get();
        engine::GamesService::Use(std::move(service));
        engine::Localization::Clear();
        StartGame("English");
    }
    void TearDown() override {
        Master::SetPlayBoxLoadHook({});
        Master::ResetForTests();
        engine::DeviceInfo::UseMachine();
        PlayBox::PlayBoxes.clear();
        PlayBox::AchievementsUnlocked.clear();
        engine::GamesService::Use(nullptr);
        engine::Prefs::Use(nullptr);
        engine::Localization::Clear();
    }

    // Start-up on a device of that system language; it builds the table, as the game's does.
    static void StartGame(const char* systemLanguage) {
        engine::DeviceFacts facts;
        facts.systemLanguage = systemLanguage;
        engine::DeviceInfo::UseFake(facts);
        Master::SetPlayBoxLoadHook([] { PlayBox::LoadPlayBoxes(); });
        Master::ResetForTests();
        Master::EnsureStarted();
    }
    static PlayBox& Item(const char* id) {
        auto p = PlayBox::Find(id);
        if (!p) ADD_FAILURE() << "no play item " << id;
        return *p;
    }
    // Stores a record as a previous run would have and reloads it.
    static void StoreRecord(const char* id, float value) {
        PlayBox& p = Item(id);
        engine::Prefs::SetFloat(p.ScoreKey(), value);
        p.LoadRecord();
    }
    // Every mission of the table finished in its gold time minus a second.
    static void GoldEverywhere() {
        for (auto& p : PlayBox::PlayBoxes)
            if (p->playBoxType == PlayBoxType::Mission) StoreRecord(p->ID.c_str(), p->gold - 1);
    }

    engine::LocalGamesService* games = nullptr;
};

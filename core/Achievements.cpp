// The five achievements.
#include "core/Achievements.h"

#include <algorithm>

#include "core/StoredNumber.h"
#include "engine/GamesService.h"
#include "engine/Prefs.h"

// Turns a star total into stored progress for each achievement and reports what is stored. Update
// must run before Report for new stars to count.
float Achievements::Progress(std::string_view key) { return StoredNumber::Read(key, "achievement"); }

void Achievements::Update(int totalStars, std::vector<std::string>& unlocked) {
    for (const Achievement& a : kAll) {
        // A completed achievement is skipped, so it is announced once and keeps its 1 even if the
        // star total falls.
        if (Progress(a.key) >= 1) continue;
        const float progress =
            static_cast<float>(std::min(totalStars, a.targetStars)) / static_cast<float>(a.targetStars);
        engine::Prefs::SetFloat(a.key, progress);
        if (progress >= 1) unlocked.emplace_back(a.key);
    }
}

void Achievements::Report() {
    auto& service = engine::GamesService::Current();
    for (const Achievement& a : kAll) service.ReportProgress(a.key, static_cast<double>(Progress(a.key)) * 100.0);
}


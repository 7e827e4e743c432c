// The five achievements.
#include "core/Achievements.h"

#include <algorithm>
#include <cmath>

#include "engine/GamesService.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

float Achievements::Progress(std::string_view key) {
    using engine::PrefType;
    using engine::Prefs;
    float value = 0;
    switch (Prefs::TypeOf(key)) {
        case PrefType::None: return 0;
        case PrefType::Float: value = Prefs::GetFloat(key); break;
        case PrefType::Int: value = static_cast<float>(Prefs::GetInt(key)); break;
        case PrefType::String:
            engine::Log::Warning("achievement '" + std::string(key) + "' holds text, read as no progress");
            return 0;
    }
    if (!std::isfinite(value) || value < 0) {
        engine::Log::Warning("achievement '" + std::string(key) + "' holds an invalid progress, read as none");
        return 0;
    }
    return value;
}

void Achievements::Update(int totalStars, std::vector<std::string>& unlocked) {
    for (const Achievement& a : kAll) {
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


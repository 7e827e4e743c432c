// Showing a play item's medals.
#include "frontend/ChallengerResultManager.h"

#include <string>

#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frontend/WgtPop.h"

const char* ChallengerResultManager::MedalSprite(const char* medal, bool earned) {
    if (!earned) return "medal_none";
    return std::string(medal) == "gold" ? "medal_gold" : std::string(medal) == "silver" ? "medal_silver" : "medal_bronze";
}

void ChallengerResultManager::init(const std::shared_ptr<PlayBox>& item, bool animated) {
    if (!item) return;
    struct Medal {
        engine::Sprite* sprite;
        const char* name;
        bool earned;
    };
    for (const Medal& m : {Medal{Bronze.get(), "bronze", item->hasBronze()}, Medal{Silver.get(), "silver", item->hasSilver()},
                           Medal{Gold.get(), "gold", item->hasGold()}}) {
        if (!m.sprite) continue;
        m.sprite->SetSprite(MedalSprite(m.name, m.earned));
        if (animated && m.earned) WgtPop::MakePop(*m.sprite);
    }
    if (engine::Label* r = Record.get())
        r->SetText(engine::Localization::Get("RECORD") + ": " + (item->record != 0 ? item->formatValue(item->record) : "-"));
}

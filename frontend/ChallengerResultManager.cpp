// Showing a play item's medals, thresholds and record.
#include "frontend/ChallengerResultManager.h"

#include <algorithm>
#include <string>

#include "core/PlayBox.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frontend/UILabelWriter.h"
#include "frontend/WgtPop.h"

// Fills a result display from one PlayBox. init keeps the item, writes thresholds, record, message
// and medals, starts the counter and colours the checks; colorizeCheck and animate read the kept
// item and do nothing without one. Widgets that are unset are skipped.
const char* ChallengerResultManager::MedalSprite(const char* medal, bool earned) {
    if (!earned) return "medal_none";
    return std::string(medal) == "gold" ? "medal_gold" : std::string(medal) == "silver" ? "medal_silver" : "medal_bronze";
}

// Where less is better, gold is the lowest threshold: with gold 30, silver 45 and bronze 60 the
// count starts at 60 * 1.05 = 63 and moves from there to the score.
float ChallengerResultManager::AnimationStart(const PlayBox& item) {
    // Equal thresholds count as more-is-better.
    return item.gold < item.silver ? item.bronze * 1.05f : 0.0f;
}

void ChallengerResultManager::init(const std::shared_ptr<PlayBox>& item, bool animated) {
    // A null item leaves the earlier display as it was.
    if (!item) return;
    playBox = item;
    auto write = [](engine::Ref<UILabelWriter>& w, const std::string& text, bool animate) {
        if (UILabelWriter* l = w.get()) l->setText(text, animate);
    };
    write(goldLabel, item->formatValue(item->gold), animated);
    write(silverLabel, item->formatValue(item->silver), animated);
    write(bronzeLabel, item->formatValue(item->bronze), animated);
    if (UILabelWriter* last = lastRecordLabel.get()) {
        // A record of 0 is taken as none: this label is hidden and emptied, and the record line
        // below shows a dash.
        last->sceneObject().SetActive(item->record != 0);
        last->setText(item->record != 0 ? item->formatValue(item->record) : "", animated);
    }
    if (message) {
        const float s = item->score;
        // A score of 0 gets no word; otherwise gold alone decides, so a silver score still reads
        // as a retry.
        write(message, s == 0 ? "" : engine::Localization::Get(item->hasGold(s) ? "challenge_perfect" : "challenge_retry"),
              animated);
    }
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
    // The count does not depend on animated, only on having a label and an active object.
    if (currentRecordLabel && sceneObject().activeInHierarchy()) counting_ = StartCoroutine(animate());
    colorizeCheck();
}

void ChallengerResultManager::colorizeCheck() {
    if (!playBox) return;
    struct Check {
        engine::Widget* widget;
        bool earned;
    };
    for (const Check& c : {Check{BronzeCheck.get(), playBox->hasBronze()}, Check{silverCheck.get(), playBox->hasSilver()},
                           Check{goldCheck.get(), playBox->hasGold()}})
        if (c.widget) c.widget->color = c.earned ? successCheckColor : failCheckColor;
}

engine::Routine ChallengerResultManager::animate() {
    // The routine holds its own reference, so a later init with another item does not change what
    // this count shows.
    std::shared_ptr<PlayBox> item = playBox;
    if (!item) co_return;
    const float start = AnimationStart(*item);
    const double t0 = engine::Time::realtimeSinceStartup();
    for (;;) {
        // The floor of 0.001 s avoids dividing by zero, and the clamp makes the last step land on
        // exactly 1, which is written before the loop ends.
        const float p = std::clamp(static_cast<float>(engine::Time::realtimeSinceStartup() - t0) / std::max(1e-3f, animationTime),
                                   0.0f, 1.0f);
        if (UILabelWriter* l = currentRecordLabel.get()) l->setText(item->formatValue(start + (item->score - start) * p), false);
        co_await engine::WaitForSecondsRealtime(1.0 / 30);
        if (p >= 1) break;
    }
}

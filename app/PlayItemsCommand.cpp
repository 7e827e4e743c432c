// `ondavar --list-play-items`: one line per play item with its record and medal.
#include <charconv>
#include <cstdio>
#include <string>

#include "app/Commands.h"
#include "app/Startup.h"
#include "core/Master.h"
#include "core/PlayBox.h"

namespace app {
namespace {

// Prints the play-item table as key=value lines, turning each item's record and played time into
// the shortest text that reads back as the same float, independent of locale.
std::string Number(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

const char* Medal(const PlayBox& p) {
    // Completion comes first, then the best medal; a completed item without a medal also reads
    // none.
    if (!p.Completed()) return "none";
    if (p.hasGold()) return "gold";
    if (p.hasSilver()) return "silver";
    if (p.hasBronze()) return "bronze";
    return "none";
}

}  // namespace

int RunListPlayItems(const Options& o) {
    if (!Startup(o)) return 1;
    // Startup must come earlier, because it installs the hook that loads the table.
    Master::EnsureStarted();
    for (const auto& p : PlayBox::PlayBoxes) {
        std::printf("id=%s kind=%s scenario=%s level=%s vehicle=%s scoring=%s record=%s played_s=%s medal=%s\n",
                    p->ID.c_str(), std::string(PlayBoxTypeName(p->playBoxType)).c_str(), p->ScenarioName.c_str(),
                    p->levelName.c_str(), p->aircraft.c_str(),
                    std::string(ChallengerTypeName(p->challengerType)).c_str(), Number(p->record).c_str(),
                    Number(p->playedfor).c_str(), Medal(*p));
    }
    return 0;
}

}  // namespace app

// The last ten landing-competition scores ("LandScore1" … "LandScore10"), newest first, as the
// rows the briefing and result pages list.
#pragma once

#include <string>

namespace engine {
class Label;
}

namespace LandingScores {

constexpr int kKept = 10;
// Consecutive keys present from "LandScore1" on.
int Count();
// The sum of the ten keys, missing ones 0.
long long Sum();
// Rows 1..5 go to first, 6..10 to second (appended); `newest` colours row 1 ("" keeps the
// others' colour).
void Append(engine::Label* first, engine::Label* second, const std::string& newest = "");

}  // namespace LandingScores

// Listing the landing scores.
#include "frontend/LandingScores.h"

#include "core/Master.h"
#include "engine/Prefs.h"
#include "engine/TextFormat.h"
#include "engine/ui/Label.h"

namespace LandingScores {

namespace {
// Reads the landing scores from the prefs, the highest key being the newest. Count stops at the
// first missing key, while Sum goes through all kKept of them. Append begins at Count and works
// down to key 1.
std::string Key(int k) { return "LandScore" + std::to_string(k); }
}  // namespace

int Count() {
    int n = 0;
    while (n < kKept && engine::Prefs::HasKey(Key(n + 1))) ++n;
    return n;
}

long long Sum() {
    long long sum = 0;
    for (int k = 1; k <= kKept; ++k) sum += engine::Prefs::GetInt(Key(k), 0);
    return sum;
}

void Append(engine::Label* first, engine::Label* second, const std::string& newest) {
    const int n = Count();
    std::string a = first ? first->text() : "", b = second ? second->text() : "";
    int row = 1;
    // With 7 scores, keys 7 to 3 go to the first label and 2 and 1 to the second; the number
    // printed is the key, not the row.
    for (int k = n; k >= 1; --k, ++row) {
        const int v = engine::Prefs::GetInt(Key(k), 0);
        const std::string colour = row == 1 && !newest.empty() ? newest : row <= 5 ? "[FFFFFF]" : "";
        std::string line = engine::Format(Master::AppCulture(), colour + "{0:00}: [b]{1:#,##0}[/b] pts\n", k, v);
        (row <= 5 ? a : b) += line;
    }
    if (first) first->SetText(a);
    if (second) second->SetText(b);
}

}  // namespace LandingScores

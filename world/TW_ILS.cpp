// The landing aids' registry and the runway lookup.
#include "world/TW_ILS.h"

#include <algorithm>

namespace {
// Entries whose aid is gone are dropped in the same pass, so the registry is tidied on each enable
// and destroy.
void RemoveWhere(auto pred) {
    std::erase_if(TW_ILS::AllILSs, [&](const engine::Ref<TW_ILS>& r) { return !r || pred(*r); });
}
}  // namespace

void TW_ILS::OnEnable() {
    // Matching by id also removes this aid's own earlier entry, so enabling it again moves it to
    // the end instead of doubling it.
    RemoveWhere([this](const TW_ILS& other) { return other.ILS_ID == ILS_ID; });
    AllILSs.emplace_back(this);
}

void TW_ILS::OnDestroy() {
    // Matching is by address, because an aid replaced under the same id must not take its
    // successor out when it is destroyed.
    RemoveWhere([this](const TW_ILS& other) { return &other == this; });
}

TW_ILS* TW_ILS::Find(std::string_view ilsId) {
    for (auto& r : AllILSs)
        if (r && r->ILS_ID == ilsId) return r.get();
    return nullptr;
}

bool TW_ILS::IsOfRunway(std::string_view ilsId, std::string_view airportIdent, int runwayIndex) {
    const std::string prefix = std::string(airportIdent) + "_" + std::to_string(runwayIndex);
    // For runway 1 the prefix LIBG_1 also begins LIBG_10_0; the next character, '0', rules that
    // one out.
    if (!ilsId.starts_with(prefix)) return false;
    return ilsId.size() == prefix.size() || ilsId[prefix.size()] == '_';
}

std::vector<TW_ILS*> TW_ILS::RunwayAids(std::string_view airportIdent, int runwayIndex) {
    std::vector<TW_ILS*> out;
    for (auto& r : AllILSs)
        if (r && IsOfRunway(r->ILS_ID, airportIdent, runwayIndex)) out.push_back(r.get());
    // Aids of equal runwayOrder keep their registration order.
    std::stable_sort(out.begin(), out.end(),
                     [](const TW_ILS* a, const TW_ILS* b) { return a->runwayOrder < b->runwayOrder; });
    return out;
}

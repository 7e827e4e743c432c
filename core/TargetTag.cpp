// The target registry: one tag per name, the most recently enabled one.
#include "core/TargetTag.h"

#include <algorithm>

namespace {

void Remove(std::vector<engine::Ref<TargetTag>>& tags, auto&& pred) {
    // Refs to destroyed tags read null and go too.
    std::erase_if(tags, [&](const engine::Ref<TargetTag>& r) { return !r || pred(*r); });
}

}  // namespace

void TargetTag::OnEnable() {
    Remove(AllTargetTags, [this](const TargetTag& t) { return t.Name == Name; });
    AllTargetTags.emplace_back(this);
}

void TargetTag::OnDestroy() {
    Remove(AllTargetTags, [this](const TargetTag& t) { return &t == this; });
}

TargetTag* TargetTag::Find(std::string_view name) {
    for (auto& r : AllTargetTags)
        if (r && r->Name == name && r->isActiveAndEnabled()) return r.get();
    return nullptr;
}

// One row of the scenario list: a tap makes its scenario the current one and moves the strip.
#pragma once

#include <memory>

#include "frontend/MenuListRow.h"

class ScenarioItem;

class ScenarioListItem : public MenuListRow {
public:
    static constexpr float kOtherAlpha = 0.25f;

    std::shared_ptr<ScenarioItem> scenario;

    void Load(std::shared_ptr<ScenarioItem> item);
    void Action() override;

protected:
    bool Current() const override;
    float OtherAlpha() const override { return kOtherAlpha; }
};

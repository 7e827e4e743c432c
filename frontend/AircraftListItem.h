// One row of the vehicle list: a tap chooses its vehicle and moves the strip there.
#pragma once

#include <memory>

#include "frontend/MenuListRow.h"

class AircraftItem;

class AircraftListItem : public MenuListRow {
public:
    std::shared_ptr<AircraftItem> aircraft;

    void Load(std::shared_ptr<AircraftItem> item);
    void Action() override;

protected:
    bool Current() const override;
    float OtherAlpha() const override { return 0.4f; }
};

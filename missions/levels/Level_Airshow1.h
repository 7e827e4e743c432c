// Special scene: the solo display jet's free flight over the airshow airport with its smoke on,
// with no recorded wingmen.
#pragma once

#include "missions/levels/Level_Airshow.h"

class Level_Airshow1 : public Level_Airshow {
public:
    std::string AircraftModel() const override;
    // A flight that ends is not kept as a wingman.
    void GameOver(const std::string& Message) override;
    using Level::GameOver;
    void InitReplay(int index) override;

protected:
    bool Wingmen() const override { return false; }
};

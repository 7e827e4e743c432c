// Special scene: the landing contest from a long final, 10 to 12 km out on the approach of the
// carrier or the airport, for half the points.
#pragma once

#include "missions/levels/Level_LandingCompetition.h"

class Level_FastLandingCompetition : public Level_LandingCompetition {
public:
    int BasePoints(int wire) const override;

protected:
    void ChooseStart(bool levelMade) override;
};

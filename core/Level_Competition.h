// A landing competition: the play item's vehicle; a win is reported and both ends open the
// competition's own result page.
#pragma once

#include "core/Level_Replay.h"

class Level_Competition : public Level_Replay {
public:
    static constexpr const char* kResultPage = "Competition";

    std::string AircraftModel() const override;
    void Win() override;
    void ShowWinSummary() override;
    void ShowGameOverSummary() override;
    std::string ResultPage() const override { return kResultPage; }
};

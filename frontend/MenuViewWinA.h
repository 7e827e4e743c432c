// The win page of the landing competitions that keep their last ten scores: points by the wire
// caught, less 10 a second, the total of the series and the score list.
#pragma once

#include <string>

#include "frontend/MenuViewResult.h"

class MenuViewWinA : public MenuViewResult {
public:
    static constexpr const char* kBigItem = "9902";  // the item with the larger wire points

    void InitView() override;
    void Update() override;
    void activate() override;
    void Restart() override;
    void Next() override;

    // Base points for the wire caught (0 none).
    static int WirePoints(int wire, const std::string& playItem);
    // The points left after the time: never below 0.
    static int Points(int base, float levelTime);

protected:
    void SendOpenEvents() override;
    void BeforeMenu() override;
    std::string MenuScene() const override;

private:
    bool activated_ = false;
};

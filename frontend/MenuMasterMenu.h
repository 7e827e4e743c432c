// The page switcher of the menu scene: back from a level it reopens the page the application
// state remembers, and starts the menu music (the opening piece first on the first visit).
// Escape (a device's back button) that no control takes goes to the open page's Back.
#pragma once

#include "frontend/MenuMaster.h"

class MenuMasterMenu : public MenuMaster {
public:
    void Start() override;
    void OnDestroy() override;

private:
    int backToken_ = 0;
};

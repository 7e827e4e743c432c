// The message bar's plain twin for intro screens: the same typing, timing and sound on real
// time, without background, time bar or word wrap.
#pragma once

#include "cockpit/GUIMessage.h"

class GUIMessageIntro : public GUIMessage {
public:
    // Background and Bar stay unset: the intro screen draws its own.
    GUIMessageIntro() { wrapText_ = false; }
};

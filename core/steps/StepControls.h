// What the teaching steps read of the level: the message bar and the input hub's throttle.
#pragma once

namespace StepControls {
// The level's message bar shows a text now.
bool BarShowing();
// The input hub's throttle command; 0 without a hub.
float Throttle();
}  // namespace StepControls

// Reading a message.
#include "core/steps/LevelStep_Message.h"

#include "core/steps/StepControls.h"

bool LevelStep_Message::Read() const { return Displayed && !StepControls::BarShowing(); }

void LevelStep_Message::Update() {
    LevelStep::Update();
    // An empty message counts as shown while the bar is closed, so it completes at once.
    if (Read()) Complete(false, true);
}

// The sky clock's text.
#include "cockpit/instruments/GUI_CurrentUTCTime_Label.h"

#include "engine/TextFormat.h"
#include "engine/render/Sky.h"

// Each update writes the current sky's UTC time in 24-hour form, or dashes without a sky.
void GUI_CurrentUTCTime_Label::UpdateEvery() {
    engine::Sky* sky = engine::Sky::current();
    Write(sky ? engine::Format(engine::Culture::Invariant(), "{0:HH:mm}", sky->utc) : std::string("--:--"));
}

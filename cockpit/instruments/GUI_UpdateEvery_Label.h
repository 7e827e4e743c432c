// A periodic readout that writes a label on its own scene object.
#pragma once

#include <string>

#include "cockpit/instruments/GUI_UpdateEvery.h"
#include "engine/Ref.h"

namespace engine {
class Label;
}

class GUI_UpdateEvery_Label : public GUI_UpdateEvery {
public:
    engine::Ref<engine::Label> label;

    void Awake() override;
    // The label's text, or empty without a label.
    std::string text() const;

protected:
    engine::Label* Target();
    void Write(std::string text);
    // Leaves an unchanged label alone, so the toolkit does not lay it out again.
    void WriteIfChanged(std::string text);
};

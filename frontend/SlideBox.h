// An entry of a choice list: selecting it writes its description and tells the open page, by
// the message `MessageName` with the entry's id; selecting it again says nothing new.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

class UILabelWriter;

class SlideBox : public engine::Behaviour {
public:
    engine::Ref<UILabelWriter> selectedText;
    std::string ID;
    std::string Description;
    std::string MessageName = "SelectionChanged";
    bool selected = false;

    bool Selected() const { return selected; }
    void SetSelected(bool value);
    // Deselects the other active entries of the list, then selects this one.
    void OnSelectx();
};

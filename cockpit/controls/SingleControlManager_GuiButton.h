// A page button (view, map) with a highlight frame of its own.
#pragma once

#include "cockpit/SingleControlManager.h"

// Holds a page button, its highlight frame and the colour to return to once the highlight ends.
class SingleControlManager_GuiButton : public SingleControlManager {
public:
    engine::Ref<engine::Widget> guiButton;
    // When false, the frame is neither looked up nor reported as absent.
    bool hasEvidenceWidget = true;
    engine::Ref<engine::Widget> buttonEvidenceWidget;
    engine::Color buttonOriginalColor = engine::Colors::white;

    engine::Widget* getBoundWidget() const override;
    void setIsControlEnabled(bool enabled) override;
    void showEvidenceVerb(const std::string& verb) override;
    void setEvidence(float e, const std::string& verb) override;
    void hideEvidenceVerb(const std::string& verb) override;

protected:
    void RevealWidgets() override;
};

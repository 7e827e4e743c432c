// The key row's display and capture.
#include "cockpit/InputKeyText.h"

#include "cockpit/InputKeys.h"
#include "engine/Prefs.h"
#include "engine/TextFormat.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Label.h"

namespace kc = engine::KeyCode;

bool InputKeyText::Reserved(int code) {
    return code == kc::Tab || code == kc::Return || code == kc::Pause || code == kc::Escape ||
           (code >= kc::UpArrow && code <= kc::LeftArrow);
}

void InputKeyText::ShowCode(int code) {
    if (engine::Label* l = LblKey.get()) l->SetText("[ " + kc::Name(code) + " ]");
}

void InputKeyText::OnEnable() {
    InputKeys::EnsureLoaded();
    ShowCode(engine::Prefs::GetInt(KeyPrefCode, 0));
}

void InputKeyText::changeClick() {
    if (engine::Label* l = LblKey.get()) l->SetText("PRESS...");
    changing = true;
}

void InputKeyText::Update() {
    if (!changing) return;
    // The first key that went down this frame, in code order; held keys from before the click
    // and mouse or controller buttons (the click itself) never bind.
    for (int code : kc::All()) {
        if (Reserved(code) || kc::IsMouse(code) || kc::IsJoystick(code)) continue;
        if (!engine::Input::GetKeyDown(code)) continue;
        changing = false;
        ShowCode(code);
        if (!engine::Prefs::HasKey(KeyPrefCode) || engine::Prefs::GetInt(KeyPrefCode, 0) != code)
            engine::Prefs::SetInt(KeyPrefCode, code);
        InputKeys::Load();
        return;
    }
}

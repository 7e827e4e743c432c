// A tween that switches the label of its object between two fonts as its value passes 0.01.
#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Tween.h"

class TweenFont : public engine::Tween {
public:
    engine::FontPtr FontStart, FontEnd;

    float value() const { return _value; }
    void SetValue(float v);
    float alpha() const { return _value; }
    void SetAlpha(float v) { SetValue(v); }

protected:
    void OnUpdate(float eased, bool finished) override;

private:
    float _value = 0;
};

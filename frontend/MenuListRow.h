// What the rows of the vehicle and scenario lists share: a title, status and "new" marks and a
// button; the row of the current choice stands out (grown, opaque, its button off) while the
// others are faded. And the filling of such a list: its entries three times over, one row
// height apart downwards from entries × height, so it can scroll round with its strip.
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

class MenuListRow : public engine::Behaviour {
public:
    static constexpr float kRowHeight = 50;
    static constexpr float kRowX = 32;

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Sprite> sprStatus, sprNew;
    engine::Ref<engine::Button> button;
    engine::Color statusAvailable{0.3f, 0.85f, 0.4f, 1}, statusNotAvailable{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<engine::Sprite> sprite;  // the button's face

    void Update() override;
    virtual void Action() = 0;

    // Instantiates `rowTemplate` under `list` 3 × `entries` times at (kRowX, y) and hands each
    // row with its entry's index to `load`; stops (the runtime logs why) when the template is
    // missing.
    static void Fill(engine::SceneObject& list, const std::string& rowTemplate, int entries,
                     const std::function<void(engine::SceneObject& row, int entry)>& load);

protected:
    // The row's look once its entry is known.
    void Show(const std::string& text, bool isNew);
    virtual bool Current() const = 0;
    virtual float OtherAlpha() const = 0;

private:
    int shownAsCurrent_ = -1;  // -1 before the first frame
};

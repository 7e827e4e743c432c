// One row of the page of other titles: icon, title, one-line description and the link a click
// opens. An icon is a page sprite by name, or an https image that is downloaded.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class Label;
class Sprite;
class UiTexture;
}  // namespace engine

class MoreBox : public engine::Behaviour {
public:
    engine::Ref<engine::UiTexture> TexIcon;
    engine::Ref<engine::Sprite> SprIcon;  // a packaged icon
    engine::Ref<engine::Label> LblTitle, LblDescription;
    std::string Url;
    std::string iconName;
    bool noProxyForTests = false;

    // A row under `parent` at the given place in the column.
    static MoreBox& Create(engine::SceneObject& parent, int index);

    void LoadItem(const std::string& iconName, const std::string& title, const std::string& description,
                  const std::string& url);
    void Start() override;
    void ItemClick();
    bool iconLoaded() const { return iconLoaded_; }

private:
    engine::Routine DownloadIcon(std::string link);
    bool iconLoaded_ = false;
};

// Writing the build codes into the label.
#include "core/DynamicBuildCodeWgtLabel.h"

#include "core/DynamicBuildCode.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

// Joins the native code and the build code with one blank, which is left out when the native code
// is absent or empty, and writes the result once at start.
void DynamicBuildCodeWgtLabel::Start() {
    auto* label = sceneObject().GetComponent<engine::Label>();
    if (!label) {
        engine::Log::Warning("build code label: no label on " + name());
        return;
    }
    std::string text = DynamicBuildCode::NativeBuildCode().value_or("");
    if (auto build = DynamicBuildCode::BuildCode()) text += (text.empty() ? "" : " ") + *build;
    label->SetText(text);
}

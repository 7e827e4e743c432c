// Text placed in 3-D (the cockpit readouts): a label's layout turned into a mesh on the object's
// mesh filter, in metres, facing -z, with the glyph atlas as its material's texture.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/Label.h"

namespace engine {

class Mesh;

class TextMesh : public Behaviour {
public:
    TextMesh();
    ~TextMesh() override;

    // The label doing the layout: text, font, size, alignment and markup are set on it.
    Label& label() { return *label_; }
    // The text block's size in label units (its width wraps) and metres per unit.
    void SetBox(Vec2 units);
    void SetText(std::string text) { label_->SetText(std::move(text)); }
    float characterSize = 0.01f;

    void Awake() override;
    void LateUpdate() override { Refresh(); }
    // Rebuilds the mesh when the text or the atlas changed; true when it did.
    bool Refresh();
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    // The texture name the material uses (kept in the texture registry while this lives).
    const std::string& textureName() const { return textureName_; }

private:
    std::unique_ptr<Label> label_;
    std::shared_ptr<Mesh> mesh_;
    std::string textureName_;
    int builds_ = -1;
    int atlasVersion_ = -1;
    float builtSize_ = -1;
};

}  // namespace engine

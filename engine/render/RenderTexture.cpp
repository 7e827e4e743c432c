// Render targets, and the list of live ones that materials find by name.
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<RenderTexture*>& Live() {
    static std::vector<RenderTexture*> live;
    return live;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits) : width(width), height(height), depthBits(depthBits) {
    Live().push_back(this);
}

RenderTexture::~RenderTexture() { std::erase(Live(), this); }

RenderTexture* RenderTexture::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    for (RenderTexture* t : Live())
        if (t->name == name) return t;
    return nullptr;
}

}  // namespace engine

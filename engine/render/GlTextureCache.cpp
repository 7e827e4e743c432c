// Texture upload and the cache by name.
#include "engine/render/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
// Eight by eight squares of magenta and black: plainly not a real texture.
Image CheckerImage() {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.SetPixel(x, y, ((x / 8 + y / 8) & 1) ? Color(1, 0, 1, 1) : Color(0, 0, 0, 1));
    return img;
}

// A soft round spot, white so it tints as particles and darkens (by its alpha) as a shadow.
Image BlobImage() {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = (x + 0.5f) / 32 - 1, dy = (y + 0.5f) / 32 - 1;
            float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            img.SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
        }
    return img;
}
}  // namespace

GlTextureCache::GlTextureCache() {
    glActiveTexture(GL_TEXTURE0 + kUploadUnit);
    white_ = MakeSolid(Image(1, 1, Colors::white), true);
    checker_ = MakeSolid(CheckerImage(), true);
    blob_ = MakeSolid(BlobImage(), false);
    glActiveTexture(GL_TEXTURE0);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAniso_);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [t, g] : gpu_) glDeleteTextures(1, &g.id);
    for (unsigned id : {white_, checker_, blob_}) glDeleteTextures(1, &id);
}

unsigned GlTextureCache::MakeSolid(const Image& image, bool nearest) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, nearest ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, nearest ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return id;
}

unsigned GlTextureCache::Upload(const Texture& t, Gpu& g) {
    if (!g.id) glGenTextures(1, &g.id);
    // Uploads bind on a unit of their own: a draw being set up keeps what it bound.
    GLint unit = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glActiveTexture(GL_TEXTURE0 + kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Image rows run bottom-up, as OpenGL's do: v = 0 is the bottom row.
    if (g.width == t.width() && g.height == t.height())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE, t.image.Pixels().data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.image.Pixels().data());
    g.width = t.width();
    g.height = t.height();
    bool mips = t.mipmaps && t.filter != TextureFilter::Point;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    GLint mag = t.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = !mips ? mag : (t.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (maxAniso_ > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        std::clamp(static_cast<float>(t.anisoLevel), 1.0f, maxAniso_));
    g.version = t.version;
    glActiveTexture(static_cast<GLenum>(unit));
    return g.id;
}

unsigned GlTextureCache::Get(const Texture& t) {
    if (t.image.empty()) {
        if (warnedEmpty_.insert(&t).second) Log::Warning("texture '" + t.name + "' is empty; drawn as a checker");
        return checker_;
    }
    Gpu& g = gpu_[&t];
    // An address reused by a new texture: start over.
    if (g.alive && g.alive != t.LifeToken()) {
        glDeleteTextures(1, &g.id);
        g = Gpu{};
    }
    if (!g.alive) g.alive = t.LifeToken();
    if (g.id && g.version == t.version) return g.id;
    return Upload(t, g);
}

TexturePtr GlTextureCache::Named(const std::string& name) {
    if (name.empty()) return nullptr;
    if (TexturePtr t = TextureRegistry::Find(name)) return t;
    auto it = named_.find(name);
    if (it != named_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (missing_.count(name)) return nullptr;
    // Missing is expected here and reported below once, so ask silently first.
    std::optional<Image> img = Resources::Exists(name) ? Resources::LoadImage(name) : std::nullopt;
    if (!img || img->empty()) {
        missing_.insert(name);
        Log::Warning("no texture '" + name + "'; drawn as a checker");
        return nullptr;
    }
    auto t = std::make_shared<Texture>(std::move(*img), name);
    // Ground textures are seen at a slant over kilometres: one mip level a sample keeps the
    // software drivers fast, at little cost in looks.
    t->filter = TextureFilter::Bilinear;
    named_[name] = {t, frame_};
    return t;
}

unsigned GlTextureCache::ForName(const std::string& name) {
    TexturePtr t = Named(name);
    return t ? Get(*t) : checker_;
}

void GlTextureCache::Collect(long frame, long unusedFrames) {
    frame_ = frame;
    // Only the cache still holds a data texture nobody drew for a while: let it go.
    for (auto it = named_.begin(); it != named_.end();) {
        if (it->second.texture.use_count() == 1 && frame - it->second.lastUsed > unusedFrames)
            it = named_.erase(it);
        else
            ++it;
    }
    for (auto it = gpu_.begin(); it != gpu_.end();) {
        if (it->second.alive && !*it->second.alive) {
            glDeleteTextures(1, &it->second.id);
            warnedEmpty_.erase(it->first);
            it = gpu_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

// GLSL sources of the built-in program families (OpenGL 3.3 core). Variants add #defines.
#pragma once

namespace engine::GlShaderSources {

extern const char* kSurfaceVertex;
extern const char* kSurfaceFragment;
extern const char* kTerrainFragment;
extern const char* kTerrainBakeVertex;
extern const char* kTerrainBakeFragment;
extern const char* kSkyVertex;
extern const char* kSkyFragment;
extern const char* kWaterVertex;
extern const char* kWaterFragment;
extern const char* kOverlayVertex;
extern const char* kOverlayFragment;
extern const char* kEffectVertex;
extern const char* kEffectFragment;

}  // namespace engine::GlShaderSources

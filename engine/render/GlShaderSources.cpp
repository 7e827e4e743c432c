// The built-in GLSL. The water's wave sum mirrors WaveField::Displaced term for term, so what the
// CPU samples for buoyancy is what is drawn.
#include "engine/render/GlShaderSources.h"

#include <string>

namespace engine::GlShaderSources {

// The outputs match, name for name and type for type, the inputs that kSurfaceFragmentText and
// kTerrainFragmentText declare, so a change here must be made in both. vUV is scaled, then
// shifted: with uMainST (2, 2, 0.5, 0) a UV of (0.25, 0.5) becomes (1, 1). vLocal is the
// untransformed mesh position. vNormal may leave here at any length, since the fragments normalise
// it. vDepth keeps the sign of view z, which Fog drops with abs. uClipPlane is in world space;
// once clip distance 0 is enabled, points with a negative dot product are cut away.
const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel, uView, uProj;
uniform mat3 uNormalMat;
uniform vec4 uMainST;
uniform vec4 uClipPlane;
out vec3 vWorld; out vec3 vNormal; out vec4 vColor; out vec2 vUV; out vec2 vLocal; out float vDepth;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vec4 view = uView * world;
    vWorld = world.xyz;
    vNormal = uNormalMat * aNormal;
    vColor = aColor;
    vUV = aUV * uMainST.xy + uMainST.zw;
    vLocal = aPos.xz;
    vDepth = view.z;
    gl_ClipDistance[0] = dot(world, uClipPlane);
    gl_Position = uProj * view;
})";

// Lighting, fog and the projector, shared by the surface and terrain fragments.
namespace {
// uSunDir is the way the sunlight travels, hence the minus signs; kSkyFragment's uniform of the
// same name points at the sun instead. A point light holds its range in w and fades by the square:
// at distance 5 of range 10 it gives 0.5 * 0.5 = 0.25. uPointCount must not pass 8, the size of
// the arrays. Gloss 0.5 without metal gives a highlight of power 132 and strength 0.02. Shadowing
// returns 1, no change, outside the projector's box. Fog's f is the share of colour kept: in mode
// 1 from 100 to 500, depth 200 keeps 0.75; mode 0 keeps all.
const char* kLighting = R"(
uniform vec3 uSunDir; uniform vec4 uSunColor; uniform vec4 uAmbient;
uniform int uPointCount; uniform vec4 uPointPos[8]; uniform vec4 uPointColor[8];
uniform vec3 uCamPos; uniform float uGloss; uniform float uMetal;
uniform vec4 uEmission;
uniform vec4 uFogColor; uniform int uFogMode; uniform float uFogDensity, uFogStart, uFogEnd;
uniform int uProjOn; uniform mat4 uProjMat; uniform sampler2D uProjTex; uniform float uProjStrength;
vec3 Lighting(vec3 n, vec3 world, vec3 base) {
    vec3 light = uAmbient.rgb + uSunColor.rgb * max(dot(n, -uSunDir), 0.0);
    vec3 spec = vec3(0.0);
#ifdef SPECON
    vec3 v = normalize(uCamPos - world);
    float power = mix(8.0, 256.0, uGloss);
    float strength = mix(0.04, 1.0, uMetal) * uGloss;
    spec += uSunColor.rgb * pow(max(dot(n, normalize(v - uSunDir)), 0.0), power) * strength;
#endif
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPos[i].xyz - world;
        float dist = length(d);
        float att = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
        att *= att;
        vec3 l = d / max(dist, 0.0001);
        light += uPointColor[i].rgb * att * max(dot(n, l), 0.0);
#ifdef SPECON
        spec += uPointColor[i].rgb * att * pow(max(dot(n, normalize(v + l)), 0.0), power) * strength;
#endif
    }
    vec3 c = base * light + spec;
#ifdef NIGHTON
    c += uEmission.rgb;
#endif
    return c;
}
float Shadowing(vec3 world) {
    if (uProjOn == 0) return 1.0;
    vec4 p = uProjMat * vec4(world, 1.0);
    vec3 q = p.xyz / p.w;
    if (any(greaterThan(abs(q), vec3(1.0)))) return 1.0;
    float a = texture(uProjTex, q.xy * 0.5 + 0.5).a;
    return 1.0 - a * uProjStrength;
}
vec3 Fog(vec3 c, float depth) {
    float d = abs(depth), f = 1.0;
    if (uFogMode == 1) f = clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
    if (uFogMode == 2) f = exp(-uFogDensity * d);
    if (uFogMode == 3) f = exp(-(uFogDensity * d) * (uFogDensity * d));
    return mix(uFogColor.rgb, c, f);
}
)";

// Joined at run time because kLighting is a pointer, not a literal; the newlines around #ifdef
// matter, as a directive needs its own line. The cutoff tests alpha after texture, tint and vertex
// colour are multiplied. Back faces turn their normal round so both sides of a sheet are lit. The
// mirrored sky reads blurrier mip levels as gloss falls: gloss 1 reads level 0, gloss 0.4 level 3.
// With uReflect 0.4 its share is 0.1 face on and 0.4 edge on. Shadowing comes after the mirror, so
// it darkens that too, and fog comes last so distance hides everything alike.
const std::string kSurfaceFragmentText = std::string("in vec3 vWorld; in vec3 vNormal; in vec4 vColor; in vec2 vUV; in vec2 vLocal; in float vDepth;\n"
    "uniform vec4 uColor; uniform sampler2D uMainTex; uniform float uCutoff; uniform int uLit; uniform int uSilhouette;\n"
    "#ifdef REFLECTION\nuniform samplerCube uEnvCube; uniform float uReflect;\n#endif\n"
    "out vec4 frag;\n") + kLighting + R"(
void main() {
    if (uSilhouette == 1) { frag = vec4(0.0, 0.0, 0.0, 1.0); return; }
    vec4 base = texture(uMainTex, vUV) * uColor * vColor;
    if (base.a < uCutoff) discard;
    vec3 n = length(vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    if (!gl_FrontFacing) n = -n;
    vec3 c = uLit == 1 ? Lighting(n, vWorld, base.rgb) : base.rgb;
#ifdef REFLECTION
    // The sky mirrored in the surface, sharper the glossier, stronger at grazing angles.
    vec3 toEye = normalize(uCamPos - vWorld);
    float grazing = pow(1.0 - max(dot(n, toEye), 0.0), 5.0);
    vec3 env = textureLod(uEnvCube, reflect(-toEye, n), (1.0 - uGloss) * 5.0).rgb;
    c = mix(c, env, clamp(uReflect * (0.25 + 0.75 * grazing), 0.0, 1.0));
#endif
    c *= Shadowing(vWorld);
    frag = vec4(Fog(c, vDepth), base.a);
})";

// The terrain draws one picture per tile, mixed once from its ground layers (see the bake
// below); alpha is the land's share, so open sea at sea level lets the sea surface show.
const std::string kTerrainFragmentText = std::string("in vec3 vWorld; in vec3 vNormal; in vec4 vColor; in vec2 vUV; in vec2 vLocal; in float vDepth;\n"
    "uniform sampler2D uBase; uniform vec4 uColor; uniform int uSeaShows; uniform float uSeaLevel;\n"
    "out vec4 frag;\n") + kLighting + R"(
void main() {
    vec4 ground = texture(uBase, vUV);
    if (uSeaShows == 1 && ground.a < 0.5 && vWorld.y < uSeaLevel + 60.0) discard;
    vec3 base = ground.rgb * uColor.rgb;
    vec3 n = length(vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    vec3 c = Lighting(n, vWorld, base) * Shadowing(vWorld);
    frag = vec4(Fog(c, vDepth), 1.0);
})";
}  // namespace

// The bake of a tile's ground picture: the tile's own mesh laid out flat by its UVs, each texel
// the splat mix of the layers at that point (the vertex colour where the tile has no mix).
const char* kTerrainBakeVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
out vec4 vColor; out vec2 vUV; out vec2 vLocal;
void main() {
    vColor = aColor;
    vUV = aUV;
    vLocal = aPos.xz;
    gl_Position = vec4(aUV * 2.0 - 1.0, 0.0, 1.0);
})";

// Layer spells out each index because GLSL 3.30 lets a sampler array be indexed only by a constant
// expression. uLayerST.xy divides, so it is the size of one repeat in mesh units and must not be
// zero. uLayerCount must not pass 5. Dividing by total evens out weights that do not add up to 1:
// ground 0.6 and water 0.2 give total 0.8 and alpha 1 - 0.25 = 0.75. kTerrainFragment compares
// that alpha with 0.5, so a texel more than half water can give way to the sea. A uWaterLayer that
// matches no index leaves alpha at 1.
const char* kTerrainBakeFragment = R"(
in vec4 vColor; in vec2 vUV; in vec2 vLocal;
uniform sampler2D uSplat0; uniform sampler2D uSplat1; uniform sampler2D uLayer[5]; uniform vec4 uLayerST[5];
uniform int uLayerCount; uniform int uWaterLayer;
out vec4 frag;
vec3 Layer(int i) {
    vec2 uv = (vLocal + uLayerST[i].zw) / uLayerST[i].xy;
    if (i == 0) return texture(uLayer[0], uv).rgb;
    if (i == 1) return texture(uLayer[1], uv).rgb;
    if (i == 2) return texture(uLayer[2], uv).rgb;
    if (i == 3) return texture(uLayer[3], uv).rgb;
    return texture(uLayer[4], uv).rgb;
}
void main() {
    vec4 w0 = texture(uSplat0, vUV);
    float w4 = texture(uSplat1, vUV).r;
    float weights[5] = float[5](w0.r, w0.g, w0.b, w0.a, w4);
    vec3 base = vec3(0.0);
    float total = 0.0, water = 0.0;
    for (int i = 0; i < uLayerCount; ++i) {
        if (weights[i] <= 0.001) continue;
        base += Layer(i) * weights[i];
        total += weights[i];
        if (i == uWaterLayer) water += weights[i];
    }
    if (total > 0.0) frag = vec4(base / total, 1.0 - water / total);
    else frag = vec4(vColor.rgb, 1.0);
})";

// This points into the string's own buffer, so the string must be defined above it in this file,
// where initialisation runs from top to bottom, and must never be changed afterwards.
const char* kSurfaceFragment = kSurfaceFragmentText.c_str();
// Like kSurfaceFragment, this is filled in while the program starts, unlike the sources that are
// plain literals and are ready before any start-up code runs. A static initialiser in another
// source file could still read null here.
const char* kTerrainFragment = kTerrainFragmentText.c_str();

// A triangle over the whole screen; the view ray from the inverse rotation and projection.
const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w;
    gl_Position = vec4(p, 1.0, 1.0);
})";

// The layers are painted in order: gradient, sun glow and disc, moon, stars, then clouds, which
// therefore cover all the rest. The sun's light fades out as uSunDir.y falls from 0 to -0.1. The
// disc limit 0.99996 is a cosine, a radius of about half a degree. Stars hash the direction's grid
// cell, and about one cell in 400 passes 0.9975. Clouds project the ray onto a flat layer by
// dividing by d.y, so they start above 0.02 and fade in up to 0.2 to hide the stretching at the
// horizon. With uClouds 0.5 and uCloudSharp 1, noise from 0.425 to 0.775 goes from clear to
// covered.
const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec4 uZenith, uHorizon; uniform vec3 uSunDir, uMoonDir; uniform vec4 uSunColor;
uniform float uStars, uMoonLit, uClouds, uTime; uniform int uFlip;
uniform float uCloudSharp; uniform vec4 uCloudColor;
out vec4 frag;
float Hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash(vec3(i, 0.0)), b = Hash(vec3(i + vec2(1, 0), 0.0));
    float c = Hash(vec3(i + vec2(0, 1), 0.0)), d = Hash(vec3(i + vec2(1, 1), 0.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
void main() {
    vec3 d = normalize(vRay);
    if (uFlip == 1) d.y = -d.y;
    float up = max(d.y, 0.0);
    vec3 c = mix(uHorizon.rgb, uZenith.rgb, pow(up, 0.45));
    if (d.y < 0.0) c = uHorizon.rgb * mix(1.0, 0.7, min(-d.y * 4.0, 1.0));
    float sd = dot(d, uSunDir);
    float sunUp = clamp(uSunDir.y * 10.0 + 1.0, 0.0, 1.0);
    c += uSunColor.rgb * pow(max(sd, 0.0), 12.0) * 0.25 * sunUp;
    c += uSunColor.rgb * pow(max(sd, 0.0), 400.0) * 1.5 * sunUp;
    if (sd > 0.99996) c = vec3(1.0, 0.98, 0.9) * max(sunUp, 0.2) + c * 0.2;
    float md = dot(d, uMoonDir);
    if (md > 0.99994) c = mix(c, vec3(0.85, 0.87, 0.9), 0.3 + 0.7 * uMoonLit);
    if (uStars > 0.0 && d.y > 0.0) {
        vec3 cell = floor(d * 320.0);
        float h = Hash(cell);
        if (h > 0.9975) c += vec3(0.8, 0.85, 1.0) * uStars * (h - 0.9975) * 400.0 * up;
    }
    if (uClouds > 0.0 && d.y > 0.02) {
        vec2 p = d.xz / d.y * 2.0 + vec2(uTime * 0.004, 0.0);
        float n = Noise(p) * 0.55 + Noise(p * 2.3) * 0.3 + Noise(p * 5.1) * 0.15;
        // Sharp clouds have crisp edges, soft ones spread into a veil; a full cover closes the sky.
        float width = clamp(0.35 / max(uCloudSharp, 0.05), 0.08, 0.9);
        float lo = 1.0 - uClouds * 1.15;
        float cover = smoothstep(lo, lo + width, n) * smoothstep(0.02, 0.2, d.y);
        vec3 cloud = mix(uHorizon.rgb, uCloudColor.rgb, 0.6) * (0.6 + 0.4 * max(uSunDir.y + 0.2, 0.0));
        c = mix(c, cloud, cover * (0.8 + 0.2 * uClouds));
    }
    frag = vec4(c, 1.0);
})";

// Sums up to eight Gerstner waves. uWaveShape holds amplitude, wave number, steepness and phase;
// uWaveMotion holds the direction, which the normal's formula takes to be of unit length, and the
// angular speed. Each theta uses the rest position, not the point moved so far, so the order of
// the waves does not matter. One wave of amplitude 2, wave number 0.1 and steepness 0.5 at theta
// 90 degrees lifts the point by 2, gives the normal (0, 0.9, 0) and vCrest 1. vCrest is the height
// over the summed amplitudes, from -1 to 1, and 0 when there are no waves. The grid's own y is
// ignored.
const char* kWaterVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uView, uProj;
uniform vec3 uOrigin;
uniform float uTime;
uniform int uWaveCount; uniform vec4 uWaveShape[8]; uniform vec4 uWaveMotion[8];
uniform vec4 uClipPlane;
out vec3 vWorld; out vec3 vNormal; out float vDepth; out float vCrest; out vec4 vClip;
void main() {
    vec2 rest = uOrigin.xz + aPos.xz;
    vec3 p = vec3(rest.x, 0.0, rest.y);
    vec3 n = vec3(0.0, 1.0, 0.0);
    float amp = 0.0;
    for (int i = 0; i < uWaveCount; ++i) {
        float a = uWaveShape[i].x, k = uWaveShape[i].y, q = uWaveShape[i].z, ph = uWaveShape[i].w;
        vec2 dir = uWaveMotion[i].xy;
        float theta = k * dot(dir, rest) - uWaveMotion[i].z * uTime + ph;
        float c = cos(theta), s = sin(theta);
        p.x += q * a * dir.x * c;
        p.z += q * a * dir.y * c;
        p.y += a * s;
        n.x -= dir.x * k * a * c;
        n.z -= dir.y * k * a * c;
        n.y -= q * k * a * s;
        amp += a;
    }
    p.y += uOrigin.y;
    vec4 world = vec4(p, 1.0);
    vec4 view = uView * world;
    vWorld = p;
    vNormal = n;
    vDepth = view.z;
    vCrest = amp > 0.0 ? (p.y - uOrigin.y) / amp : 0.0;
    gl_ClipDistance[0] = dot(world, uClipPlane);
    gl_Position = uProj * view;
    vClip = gl_Position;
})";

// Fresnel sets how much sky replaces the water's body colour: 0.02 looking straight at the
// surface, about 0.05 where dot(n, v) is 0.5, and 1 at grazing angles. MapNormal drops the map's
// blue channel, so ripples only tilt the wave normal sideways. The reflection is looked up by
// screen position, so uReflection must cover the same view; n.xz shifts the lookup to make it
// waver. uFoam must stay below 1, as smoothstep is undefined when its edges meet or cross. The fog
// lines repeat Fog in kLighting; change both together, or sea and land will fade differently.
const char* kWaterFragment = R"(
in vec3 vWorld; in vec3 vNormal; in float vDepth; in float vCrest; in vec4 vClip;
uniform vec4 uDeep, uShallow, uSkyColor; uniform vec3 uSunDir; uniform vec4 uSunColor; uniform vec4 uAmbient;
uniform vec3 uCamPos; uniform float uFoam;
uniform sampler2D uReflection;
uniform vec4 uFogColor; uniform int uFogMode; uniform float uFogDensity, uFogStart, uFogEnd;
uniform int uBumpOn; uniform sampler2D uBump; uniform vec4 uWaveOffset; uniform float uWaveScale; uniform vec3 uWaveCentre;
uniform vec3 uGlitterDir; uniform float uGlitter;
out vec4 frag;
vec3 MapNormal(vec2 uv) { vec3 t = texture(uBump, uv).rgb * 2.0 - 1.0; return vec3(t.x, 0.0, t.y); }
void main() {
    vec3 n = normalize(vNormal);
    if (uBumpOn == 1) {
        // Two scrolling wave maps, the second coarser, tilt the surface's normal.
        vec2 local = vWorld.xz - uWaveCentre.xz;
        vec3 d = MapNormal(local * uWaveScale + uWaveOffset.xy) + MapNormal(local * uWaveScale * 0.45 + uWaveOffset.zw);
        float fade = 1.0 - smoothstep(800.0, 6000.0, abs(vDepth));  // far off the ripples blur into the mean
        n = normalize(n + d * 0.35 * fade);
    }
    vec3 v = normalize(uCamPos - vWorld);
    float fresnel = 0.02 + 0.98 * pow(1.0 - max(dot(n, v), 0.0), 5.0);
    vec3 body = mix(uDeep.rgb, uShallow.rgb, clamp(vCrest * 0.5 + 0.5, 0.0, 1.0)) *
                (uAmbient.rgb + uSunColor.rgb * max(dot(n, -uSunDir), 0.0));
    vec3 sky = uSkyColor.rgb;
#ifdef WATER_REFLECTIVE
    vec2 screen = vClip.xy / vClip.w * 0.5 + 0.5;
    sky = texture(uReflection, screen + n.xz * 0.03).rgb;
#endif
    vec3 c = mix(body, sky, fresnel);
    c += uGlitter * uSunColor.rgb * pow(max(dot(reflect(uGlitterDir, n), v), 0.0), 180.0) * 1.2;
    float foam = smoothstep(uFoam, 1.0, vCrest);
    c = mix(c, vec3(0.9, 0.93, 0.95) * (uAmbient.rgb + uSunColor.rgb * 0.6), foam * 0.8);
    float d = abs(vDepth), f = 1.0;
    if (uFogMode == 1) f = clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
    if (uFogMode == 2) f = exp(-uFogDensity * d);
    if (uFogMode == 3) f = exp(-(uFogDensity * d) * (uFogDensity * d));
    frag = vec4(mix(uFogColor.rgb, c, f), 1.0);
})";

// Positions are in the units of uScreen, with the origin at the bottom left and y upwards: on an
// 800 by 600 screen (0, 0) goes to (-1, -1) and (400, 300) to the centre. Neither side of uScreen
// may be zero.
const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV; out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";

// Texture and vertex colour multiply, so a white texture shows the plain vertex colour and a white
// vertex the plain texture. Nothing is discarded: a texel of zero alpha is still written, and only
// blending keeps it from covering what lies beneath.
const char* kOverlayFragment = R"(
in vec2 vUV; in vec4 vColor;
uniform sampler2D uTex;
out vec4 frag;
void main() { frag = texture(uTex, vUV) * vColor; })";

// Makes one oversized triangle from gl_VertexID alone: vertices 0, 1 and 2 land at (-1, -1), (3,
// -1) and (-1, 3). It needs a draw of three vertices and, in the core profile, a bound vertex
// array, even an empty one. The parts beyond the screen are clipped, which leaves vUV running from
// 0 to 1 across the visible area; the effects rely on this when they measure distance from the
// centre at 0.5.
const char* kEffectVertex = R"(
out vec2 vUV;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

// One source for every image effect; EFFECT_* picks the body.
const char* kEffectFragment = R"(
in vec2 vUV;
uniform sampler2D uSource; uniform vec2 uTexel;
uniform float uRadius, uIntensity, uRed, uTime, uNoise;
uniform vec4 uLum;
out vec4 frag;
void main() {
    vec4 src = texture(uSource, vUV);
#if defined(EFFECT_BLUR)
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int y = -3; y <= 3; ++y)
        for (int x = -3; x <= 3; ++x) {
            float w = exp(-float(x * x + y * y) / 8.0);
            sum += texture(uSource, vUV + vec2(x, y) * uTexel * max(uRadius, 0.0)) * w;
            total += w;
        }
    frag = sum / total;
#elif defined(EFFECT_NIGHTVISION)
    // An image intensifier: the faint light lifted steeply and saturating softly, grain that
    // changes every frame, faint scan lines, and the round edge of the tube.
    float l = dot(src.rgb, vec3(0.3, 0.59, 0.11));
    float lifted = 1.0 - exp(-l * 10.0 * max(uLum.g, 0.0));
    float grain = (fract(sin(dot(vUV * 1000.0 + uTime * 37.0, vec2(12.9898, 78.233))) * 43758.5453) - 0.5) * uNoise * 40.0;
    float lines = 0.93 + 0.07 * sin(vUV.y / max(uTexel.y, 1e-4) * 1.5708);
    vec2 d = (vUV - 0.5) * vec2(uTexel.y / max(uTexel.x, 1e-6), 1.0);
    float tube = 1.0 - smoothstep(0.5, 0.75, length(d));
    frag = vec4(vec3(0.2, 1.0, 0.3) * clamp(lifted + grain, 0.0, 1.0) * lines * tube, 1.0);
#elif defined(EFFECT_GEFFECT)
    float grey = dot(src.rgb, vec3(0.3, 0.59, 0.11));
    float edge = smoothstep(0.1, 0.7, length(vUV - 0.5)) * uIntensity + uIntensity * 0.6;
    vec3 c = mix(src.rgb, vec3(grey), clamp(uIntensity * 1.5, 0.0, 1.0));
    c = mix(c, vec3(0.0), clamp(edge, 0.0, 1.0));
    c = mix(c, vec3(0.6, 0.0, 0.0), clamp(uRed, 0.0, 1.0) * 0.7);
    frag = vec4(c, 1.0);
#elif defined(EFFECT_GRAYSCALE)
    frag = vec4(vec3(dot(src.rgb, vec3(0.3, 0.59, 0.11))), src.a);
#else
    frag = src;
#endif
})";

}  // namespace engine::GlShaderSources

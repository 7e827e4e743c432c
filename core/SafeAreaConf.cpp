// Safe size and control scale from the device's screen and safe area.
#include "core/SafeAreaConf.h"

#include <algorithm>

#include "engine/DeviceInfo.h"

namespace {

struct Screen {
    float W, H, safeW, safeH;
    // A wide screen whose safe area covers it all still gets a margin for rounded corners.
    bool WideAndFull(float w, float h) const {
        if (H <= 0 || W / H <= SafeAreaConf::ASPECT_THRESHOLD) return false;
        return engine::SqrMagnitude(engine::Vec2(w, h) - engine::Vec2(W, H)) < 1e-10f;
    }
};

Screen Read() {
    const engine::DeviceFacts& d = engine::DeviceInfo::Get();
    return {static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight), d.safeWidth, d.safeHeight};
}

}  // namespace

engine::Vec2 SafeAreaConf::GetSafeSize() {
    Screen s = Read();
    float w = std::min(s.safeW, s.W), h = s.H;
    if (s.WideAndFull(w, h)) return {s.W * CUSTOM_SAFE_SCALE, s.H};
    return {w, h};
}

engine::Vec3 SafeAreaConf::GetSafeScale() {
    Screen s = Read();
    float w = std::min(s.safeW, s.W), h = s.safeH;
    // A safe area without height (not reported) leaves the controls at full size.
    float scale = h > 0 ? 2 - s.H / h : 1;
    if (s.WideAndFull(w, h)) scale = CUSTOM_SAFE_SCALE;
    return {scale, scale, 1};
}

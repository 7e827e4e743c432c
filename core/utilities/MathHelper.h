// Linear interpolation on doubles, for values too large for float precision on the way.
#pragma once

class MathHelper {
public:
    MathHelper() = delete;
    // (to - from) * step + from in double precision; step is not clamped.
    static float Lerp(double from, double to, double step) { return static_cast<float>((to - from) * step + from); }
};

// The tyre friction curve of a wheel collider: a rise to an extremum, a fall to an asymptote.
#pragma once

namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Friction coefficient at a slip (sign ignored), stiffness included.
    float Evaluate(float slip) const {
        float s = slip < 0 ? -slip : slip;
        float v;
        if (s <= extremumSlip)
            v = extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
        else if (s < asymptoteSlip)
            v = extremumValue + (asymptoteValue - extremumValue) * (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        else
            v = asymptoteValue;
        return v * stiffness;
    }
    // The largest coefficient the curve reaches.
    float Peak() const { return (extremumValue > asymptoteValue ? extremumValue : asymptoteValue) * stiffness; }
};

}  // namespace engine

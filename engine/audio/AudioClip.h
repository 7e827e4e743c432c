// A sound decoded into memory: interleaved float samples, decoded from WAV or OGG resources.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    std::string name;
    int frequency = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1 .. 1

    int frameCount() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }
    float length() const { return frequency > 0 ? static_cast<float>(frameCount()) / frequency : 0; }

    // Decodes WAV (PCM 8/16/32-bit, float) or OGG Vorbis bytes; null (logged) when they are
    // neither, are corrupt, or have more than 8 channels or over 192 kHz. A clip keeps at most
    // its first minute (less beyond stereo at 48 kHz); a longer one is cut, with a warning.
    static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string_view name);
    // A clip by resource name ("Audio/ok1"), decoded once and kept; null (logged once) when missing.
    static std::shared_ptr<AudioClip> Load(std::string_view resourceName);
    // Silence of a given length, for tests and placeholders.
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds, int frequency = 22050);
    static void ClearCache();
    // Drops the cached clips that nothing else holds; returns how many went.
    static int ReleaseUnused();
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine

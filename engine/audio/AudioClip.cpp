// Decoding sounds from WAV and OGG resources.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <stb/stb_vorbis.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

std::shared_ptr<AudioClip> DecodeWav(std::span<const uint8_t> b, std::string_view name) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t size = U32(b.data() + pos + 4);
        const uint8_t* body = b.data() + pos + 8;
        size_t avail = b.size() - pos - 8;
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
            format = U16(body);
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            data = body;
            dataSize = std::min<size_t>(size, avail);  // a truncated file keeps what it has
        }
        pos += 8 + static_cast<size_t>(size) + (size & 1);  // in size_t: a huge size must not wrap to 0
    }
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 32);
    bool flt = format == 3 && bits == 32;
    if (!data || channels <= 0 || rate <= 0 || (!pcm && !flt)) {
        Log::Warning("unsupported WAV data in " + std::string(name));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->channels = channels;
    clip->frequency = rate;
    size_t bytesPer = bits / 8, n = dataSize / bytesPer;
    clip->samples.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* s = data + i * bytesPer;
        if (flt) {
            float f;
            std::memcpy(&f, s, 4);
            clip->samples[i] = std::isfinite(f) ? f : 0.0f;  // a NaN would poison the mix
        } else if (bits == 8) {
            clip->samples[i] = (static_cast<int>(s[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            clip->samples[i] = static_cast<int16_t>(U16(s)) / 32768.0f;
        } else {
            clip->samples[i] = static_cast<int32_t>(U32(s)) / 2147483648.0f;
        }
    }
    return clip;
}

std::shared_ptr<AudioClip> DecodeOgg(std::span<const uint8_t> b, std::string_view name) {
    if (b.size() < 4 || std::memcmp(b.data(), "OggS", 4) != 0) return nullptr;
    int channels = 0, rate = 0;
    short* out = nullptr;
    int frames = stb_vorbis_decode_memory(b.data(), static_cast<int>(b.size()), &channels, &rate, &out);
    if (frames < 0 || !out || channels <= 0) {
        Log::Warning("cannot decode OGG data in " + std::string(name));
        std::free(out);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->channels = channels;
    clip->frequency = rate;
    clip->samples.resize(static_cast<size_t>(frames) * channels);
    for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = out[i] / 32768.0f;
    std::free(out);
    return clip;
}

std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> c;
    return c;
}
std::set<std::string, std::less<>>& Missing() {
    static std::set<std::string, std::less<>> m;
    return m;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string_view name) {
    if (auto c = DecodeWav(bytes, name)) return c;
    if (auto c = DecodeOgg(bytes, name)) return c;
    Log::Warning("not a sound: " + std::string(name));
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourceName) {
    if (auto it = Cache().find(resourceName); it != Cache().end()) return it->second;
    if (Missing().count(resourceName)) return nullptr;
    if (!Resources::Exists(resourceName)) {
        Log::Warning("no sound \"" + std::string(resourceName) + "\": it stays silent");
        Missing().insert(std::string(resourceName));
        return nullptr;
    }
    auto bytes = Resources::LoadBytes(resourceName);
    AudioClipPtr clip = bytes ? Decode(*bytes, resourceName) : nullptr;
    if (!clip) {
        Missing().insert(std::string(resourceName));
        return nullptr;
    }
    Cache()[std::string(resourceName)] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = frequency;
    const double n = std::isfinite(seconds) && frequency > 0 ? std::max(0.0, double(seconds) * frequency) : 0.0;
    clip->samples.assign(static_cast<size_t>(std::min(n, 1e9)), 0.0f);
    return clip;
}

void AudioClip::ClearCache() {
    Cache().clear();
    Missing().clear();
}

}  // namespace engine

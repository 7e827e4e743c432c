// Decoding sounds from WAV and OGG Vorbis resources (the latter with vorbisfile), each clip
// capped in length.
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// A game clip (a radio call, an engine loop) is seconds long: a minute is ample, and keeps a
// crafted file from filling memory. The sample budget is a minute of 48 kHz stereo, so a
// clip of more channels or a higher rate is cut shorter.
constexpr int kMaxSeconds = 60;
// 60 * 48000 * 2 = 5,760,000 samples, about 23 MB as floats.
constexpr size_t kMaxSamples = size_t{kMaxSeconds} * 48000 * 2;
constexpr int kMaxChannels = 8;
constexpr int kMaxRate = 192000;

// How many frames of a clip are kept at most.
size_t MaxFrames(int channels, int rate) {
    // The smaller of the two limits wins: 48 kHz mono gets 2,880,000 frames, a full minute, while
    // 8 channels at 192 kHz get 720,000 frames, or 3.75 s. Channels must be above zero.
    return std::min(size_t{kMaxSeconds} * static_cast<size_t>(rate), kMaxSamples / static_cast<size_t>(channels));
}

void WarnCut(std::string_view name, size_t frames, int rate) {
    // Integer division reports whole seconds, so 3.75 s reads as 3.
    Log::Warning("sound " + std::string(name) + " is too long: only its first " +
                 std::to_string(frames / static_cast<size_t>(rate)) + " s are kept");
}

// Little-endian whatever the host. The top byte is widened first, because shifting a value of 128
// or more by 24 would overflow an int.
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Collects the format and the data range in one pass over the chunks, and validates them only
// afterwards, so the two chunks may come in either order. Null means the sound was rejected and a
// warning logged.
std::shared_ptr<AudioClip> DecodeWav(std::span<const uint8_t> b, std::string_view name) {
    if (b.size() < 12 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        Log::Warning("not a WAV sound: " + std::string(name));
        return nullptr;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // Each chunk is a four-byte tag, a four-byte size and a body; unknown tags are skipped by
    // their size.
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t size = U32(b.data() + pos + 4);
        const uint8_t* body = b.data() + pos + 8;
        size_t avail = b.size() - pos - 8;
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
            format = U16(body);
            channels = U16(body + 2);
            // A rate too large for int turns negative here and is refused by the rate <= 0 check.
            rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            data = body;
            dataSize = std::min<size_t>(size, avail);  // a truncated file keeps what it has
        }
        // Bodies of odd length carry a pad byte: size 5 advances 8 + 5 + 1 = 14.
        pos += 8 + static_cast<size_t>(size) + (size & 1);  // in size_t: a huge size must not wrap to 0
    }
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 32);
    bool flt = format == 3 && bits == 32;
    if (!data || channels <= 0 || rate <= 0 || (!pcm && !flt)) {
        Log::Warning("unsupported WAV data in " + std::string(name));
        return nullptr;
    }
    if (channels > kMaxChannels || rate > kMaxRate) {
        Log::Warning("unsupported WAV layout in " + std::string(name) + ": " + std::to_string(channels) +
                     " channels at " + std::to_string(rate) + " Hz");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->channels = channels;
    clip->frequency = rate;
    // Rounds down to whole frames: 1003 bytes of 16-bit stereo give 501 samples, then 500. The
    // format checks above guarantee that neither divisor is zero.
    size_t bytesPer = bits / 8, n = dataSize / bytesPer / channels * channels;
    if (const size_t most = MaxFrames(channels, rate) * channels; n > most) {
        n = most;
        WarnCut(name, most / channels, rate);
    }
    clip->samples.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* s = data + i * bytesPer;
        if (flt) {
            float f;
            // Copied bytewise because the sample may not be aligned for a float.
            std::memcpy(&f, s, 4);
            clip->samples[i] = std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;  // a NaN would poison the mix
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 about
            // 0.992.
            clip->samples[i] = (static_cast<int>(s[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            // The signed cast restores negative values: 0x8000 becomes -32768, hence -1.
            clip->samples[i] = static_cast<int16_t>(U16(s)) / 32768.0f;
        } else {
            clip->samples[i] = static_cast<int32_t>(U32(s)) / 2147483648.0f;
        }
    }
    return clip;
}

// vorbisfile reads the bytes as a stream: no seeking, so no scan of a crafted file's links.
struct OggSource {
    // A view: the encoded bytes must outlive the decoding.
    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

// Follows fread's contract: returns whole items, not bytes, and 0 at the end. pos never passes the
// end, so the subtraction cannot wrap.
size_t ReadOgg(void* out, size_t size, size_t count, void* from) {
    auto* source = static_cast<OggSource*>(from);
    if (size == 0) return 0;
    size_t items = std::min(count, (source->bytes.size() - source->pos) / size);
    std::memcpy(out, source->bytes.data() + source->pos, items * size);
    source->pos += items * size;
    return items;
}

// Appends up to `frames` frames of vorbisfile's planar floats, interleaved and clamped.
void AppendFrames(std::vector<float>& samples, float** pcm, int channels, size_t frames) {
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            float v = pcm[c][f];
            samples.push_back(std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f);  // a NaN would poison the mix
        }
}

// Decodes the opened stream into clip; an empty string, or why it failed.
std::string ReadVorbis(OggVorbis_File& file, AudioClip& clip) {
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels <= 0 || info->rate <= 0) return "no audio stream";
    if (info->channels > kMaxChannels || info->rate > kMaxRate)
        return std::to_string(info->channels) + " channels at " + std::to_string(info->rate) + " Hz are not supported";
    clip.channels = info->channels;
    clip.frequency = static_cast<int>(info->rate);
    const size_t most = MaxFrames(clip.channels, clip.frequency);
    size_t frames = 0;
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        long got = ov_read_float(&file, &pcm, 4096, &link);
        // Zero marks the end of the stream, the normal way out.
        if (got == 0) return {};
        if (got == OV_HOLE) continue;  // a gap in the pages: the decoder resynchronises
        if (got < 0) return "corrupt Vorbis data";
        // Chained streams may switch layout between links, so this is checked after each read,
        // before the samples are mixed into one clip.
        const vorbis_info* now = ov_info(&file, -1);
        if (!now || now->channels != clip.channels || now->rate != clip.frequency)
            return "the stream changes its channels or rate";
        // Tested only once another block has arrived, so a clip that ends exactly at the limit
        // finishes without a warning.
        if (frames == most) {
            WarnCut(clip.name, most, clip.frequency);
            return {};
        }
        // With 100 frames of room left and 1024 decoded, only 100 are kept.
        const size_t take = std::min(static_cast<size_t>(got), most - frames);
        AppendFrames(clip.samples, pcm, clip.channels, take);
        frames += take;
    }
}

std::shared_ptr<AudioClip> DecodeOgg(std::span<const uint8_t> b, std::string_view name) {
    OggSource source{b};
    // The null entries are seek, close and tell. Without seek the input counts as a plain stream,
    // and there is nothing to close because source is a local.
    const ov_callbacks callbacks{ReadOgg, nullptr, nullptr, nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) {  // cleans up after itself
        Log::Warning("cannot decode OGG data in " + std::string(name) + ": not a Vorbis stream");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    std::string error = ReadVorbis(file, *clip);
    // Runs on success and failure alike, before the error is looked at, so the decoder's memory is
    // released on both paths. A partly filled clip is dropped on error.
    ov_clear(&file);
    if (!error.empty()) {
        Log::Warning("cannot decode OGG data in " + std::string(name) + ": " + error);
        return nullptr;
    }
    return clip;
}

// Created on first use. The transparent comparator lets a string_view be looked up without
// building a string.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> c;
    return c;
}
// Names that failed to load, remembered so that repeated requests neither retry nor log again
// until ClearCache.
std::set<std::string, std::less<>>& Missing() {
    static std::set<std::string, std::less<>> m;
    return m;
}

}  // namespace

// Chooses the decoder by the first four bytes, not by the name, which serves for messages and as
// the clip's name.
std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string_view name) {
    auto starts = [&](const char* magic) { return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0; };
    if (starts("RIFF")) return DecodeWav(bytes, name);
    if (starts("OggS")) return DecodeOgg(bytes, name);
    Log::Warning("not a sound: " + std::string(name));
    return nullptr;
}

// Repeated requests share one clip, so a change made through one pointer is seen by all its
// holders.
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
        // Unreadable or undecodable resources are remembered just like absent ones.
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
    // Negative, NaN or infinite lengths and a frequency of zero or less give an empty clip; 0.5 s
    // at 44100 gives 22050 samples. The cap below keeps the conversion to size_t in range.
    const double n = std::isfinite(seconds) && frequency > 0 ? std::max(0.0, double(seconds) * frequency) : 0.0;
    clip->samples.assign(static_cast<size_t>(std::min(n, 1e9)), 0.0f);
    return clip;
}

int AudioClip::ReleaseUnused() {
    // A use count of 1 means the cache holds the last reference. Returns how many clips were
    // dropped.
    return static_cast<int>(std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; }));
}

void AudioClip::ClearCache() {
    // Clips still held elsewhere live on through their shared pointers, but a later Load decodes a
    // separate copy. Clearing the failed names lets them be tried again.
    Cache().clear();
    Missing().clear();
}

}  // namespace engine

// Sound players keep their clocks without a device; clips decode from WAV and OGG bytes.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace {
// Builds a PCM file with a fixed 44-byte header: 12 bytes of RIFF, 24 of fmt and 8 of data header.
// Tests that patch the result count on these offsets, with the format tag at 20, the bits per
// sample at 34 and the first sample at 44.
std::vector<uint8_t> Wav16(int rate, int channels, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the byte order of the
    // machine.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { b.push_back(v & 0xFF); b.push_back(v >> 8); };
    // Byte by byte: GCC 12 misreads a range insert here as an overflow under -O2.
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i])); };
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes. Two samples make 4 data bytes, a size of 40
    // and a file of 48 bytes.
    tag("RIFF"); put32(36 + data); tag("WAVE");
    tag("fmt "); put32(16); put16(1); put16(channels); put32(rate); put32(rate * channels * 2); put16(channels * 2); put16(16);
    tag("data"); put32(data);
    for (int16_t s : samples) put16(static_cast<uint16_t>(s));
    return b;
}

// An OGG Vorbis file of the interleaved samples, made with the reference encoder.
std::vector<uint8_t> EncodeOgg(int rate, int channels, const std::vector<float>& samples) {
    vorbis_info info;
    vorbis_info_init(&info);
    EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.1f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    std::vector<uint8_t> out;
    ogg_page page;
    // The page points into memory owned by the stream, which the next call may reuse, so its bytes
    // are copied out at once.
    auto put = [&] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet id, comments, books;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &books);
    // Vorbis wants these three packets first and in this order. The flush after them closes the
    // page, so that audio begins on a fresh one.
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &books);
    while (ogg_stream_flush(&stream, &page)) put();
    // Takes out whatever the encoder has ready: blocks become packets, packets become pages. Only
    // filled pages leave here; the rest waits in the stream for a later round or the last flush.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) put();
            }
        }
    };
    const size_t frames = samples.size() / channels;
    for (size_t start = 0; start < frames; start += 1024) {
        const size_t n = std::min<size_t>(1024, frames - start);
        // The encoder wants one array per channel, so the interleaved samples are split. The
        // buffer is asked for anew each round, and vorbis_analysis_wrote then tells how much of it
        // was filled.
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (size_t f = 0; f < n; ++f)
            for (int c = 0; c < channels; ++c) buffer[c][f] = samples[(start + f) * channels + c];
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Zero samples mark the end of the stream. Only then does the encoder give up its last blocks,
    // so the drain has to be repeated.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) put();
    ogg_stream_clear(&stream);
    // The block goes before the dsp state it was made from, and the info last, because the state
    // refers to it.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// Dividing i by channels gives the frame number, so all channels of a frame carry the same value.
// At 22050 Hz in stereo, 0.5 s gives 11025 frames or 22050 samples.
std::vector<float> Tone(int rate, int channels, float seconds) {
    std::vector<float> s(static_cast<size_t>(rate * seconds) * channels);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i / channels) * 0.3f);
    return s;
}
}  // namespace

TEST(AudioClip, DecodesOggVorbisAndRefusesBrokenStreams) {
    const std::vector<uint8_t> ogg = EncodeOgg(22050, 2, Tone(22050, 2, 0.5f));
    auto clip = AudioClip::Decode(ogg, "tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
    float peak = 0;
    for (float v : clip->samples) peak = std::max(peak, std::fabs(v));
    // Vorbis is lossy, so the peak of the 0.5 sine is only matched roughly.
    EXPECT_NEAR(peak, 0.5f, 0.1f);

    // Only the first page, the headers cut short, a setup header garbled: refused, not read.
    Log::StartCapture();
    // The first page is exactly 58 bytes: 27 of page header, 1 segment length and the 30-byte
    // identification packet.
    EXPECT_EQ(AudioClip::Decode(std::vector<uint8_t>(ogg.begin(), ogg.begin() + 58), "page"), nullptr);
    EXPECT_EQ(AudioClip::Decode(std::vector<uint8_t>(ogg.begin(), ogg.begin() + 200), "cut"), nullptr);
    std::vector<uint8_t> garbled = ogg;
    // The range starts beyond the first page, so the stream is still recognised as OGG. XOR with a
    // non-zero value changes every byte in it, whatever the encoder wrote.
    for (size_t i = 120; i < 400; ++i) garbled[i] ^= 0x5A;
    EXPECT_EQ(AudioClip::Decode(garbled, "garbled"), nullptr);
    EXPECT_TRUE(Log::CapturedContains("cannot decode OGG data in garbled", LogLevel::Warning));
    Log::StopCapture();
}

TEST(AudioClip, AClipKeepsAtMostItsFirstMinute) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // 61 s at 8000 Hz are 488000 frames, one second over the 480000 that are kept. Both formats
    // must obey the same limit.
    const Case cases[] = {
        {"wav", Wav16(8000, 1, std::vector<int16_t>(8000 * 61, 100))},
        {"ogg", EncodeOgg(8000, 1, Tone(8000, 1, 61))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::StartCapture();
        auto clip = AudioClip::Decode(c.bytes, c.what);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frameCount(), 8000 * 60);
        EXPECT_TRUE(Log::CapturedContains("is too long: only its first 60 s are kept", LogLevel::Warning));
        Log::StopCapture();
    }
    // Nine samples make one whole frame, so the data is complete and the channel count is the
    // reason left for refusing it.
    auto wide = Wav16(8000, 9, std::vector<int16_t>(9, 0));  // more channels than any speaker set
    EXPECT_EQ(AudioClip::Decode(wide, "wide"), nullptr);
}

TEST(AudioClip, DecodesPcmWavAndRefusesOtherBytes) {
    // Two stereo frames. Samples are scaled by 1 / 32768, so 16384 becomes 0.5 and -32768 exactly
    // -1.
    auto bytes = Wav16(8000, 2, {0, 16384, -32768, 32767});
    auto clip = AudioClip::Decode(bytes, "t");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frameCount(), 2);
    EXPECT_FLOAT_EQ(clip->samples[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples[2], -1.0f);
    std::vector<uint8_t> junk{'n', 'o', 'p', 'e'};
    EXPECT_EQ(AudioClip::Decode(junk, "junk"), nullptr);
}

TEST(AudioClip, HostileChunkSizesEndTheScanAndFloatsAreMadeSafe) {
    // A chunk whose size wraps a 32-bit sum to 0 once made the chunk scan go round for ever.
    auto bytes = Wav16(8000, 1, {100});
    // The size is 0xFFFFFFF8 in little-endian order. Adding the 8 bytes of the chunk header gives
    // 2^32, which is 0 in 32 bits.
    const uint8_t junk[] = {'J', 'U', 'N', 'K', 0xF8, 0xFF, 0xFF, 0xFF};
    // Offset 12 is just behind the WAVE tag, so the scan meets this chunk before fmt and data.
    bytes.insert(bytes.begin() + 12, junk, junk + 8);
    EXPECT_EQ(AudioClip::Decode(bytes, "wrap"), nullptr);

    auto f = Wav16(8000, 1, {0, 0, 0, 0});  // 8 data bytes: two 32-bit floats
    // Only the low bytes need patching, as the high ones are already 0. Byte rate and block size
    // still describe 16-bit samples, and two floats are expected all the same.
    f[20] = 3;                               // IEEE float
    f[34] = 32;                              // bits per sample
    const float nan = std::numeric_limits<float>::quiet_NaN(), loud = 7.5f;  // beyond full scale: clamped
    std::memcpy(&f[44], &nan, 4);
    std::memcpy(&f[48], &loud, 4);
    auto clip = AudioClip::Decode(f, "nan");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->samples.size(), 2u);
    EXPECT_EQ(clip->samples[0], 0.0f);
    EXPECT_EQ(clip->samples[1], 1.0f);
    // An infinite length has no sample count. The result is an empty clip and not null, so it can
    // be dereferenced.
    EXPECT_TRUE(AudioClip::Silence("bad", std::numeric_limits<float>::infinity())->samples.empty());
}

TEST(AudioClip, AMissingClipIsSilentAndReportedOnce) {
    // Without this, an earlier lookup of the same name could already have used up the single
    // report.
    AudioClip::ClearCache();
    Log::StartCapture();
    EXPECT_EQ(AudioClip::Load("Audio/does_not_exist"), nullptr);
    EXPECT_EQ(AudioClip::Load("Audio/does_not_exist"), nullptr);
    auto lines = Log::StopCapture();
    int reports = 0;
    for (auto& l : lines) reports += l.text.find("does_not_exist") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST(AudioSource, ClockRunsWithoutADeviceStopsAtTheEndAndLoops) {
    Runtime rt;
    auto& src = rt.CreateObject("Radio").AddComponent<AudioSource>();
    src.clip = AudioClip::Silence("one", 1.0f);
    EXPECT_FALSE(rt.System<AudioSystem>().hasDevice());
    src.Play();
    rt.Frames(25, 0.02f);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.5f, 1e-3);
    src.Pause();
    rt.Frames(25, 0.02f);
    EXPECT_NEAR(src.time(), 0.5f, 1e-3);
    src.UnPause();
    // 0.6 s more would take the clock from 0.5 to 1.1 s, past the end of the 1 s clip.
    rt.Frames(30, 0.02f);
    EXPECT_FALSE(src.isPlaying());

    src.loop = true;
    src.Play();
    // 1.5 s from a fresh start is one full pass and half of the next.
    rt.Frames(75, 0.02f);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.5f, 1e-3);

    // Real time: the clock goes on at time scale 0.
    rt.SetTimeScale(0);
    rt.Frames(10, 0.02f);
    EXPECT_NEAR(src.time(), 0.7f, 1e-3);
}

TEST(AudioSource, DelayedPlayAndNoClip) {
    Runtime rt;
    auto& src = rt.CreateObject("S").AddComponent<AudioSource>();
    src.Play();
    EXPECT_FALSE(src.isPlaying());
    src.clip = AudioClip::Silence("c", 1.0f);
    src.PlayDelayed(0.5f);
    // 25 x 0.02 s uses up the delay exactly, so the clock still stands at 0 and the ten frames
    // after it count in full.
    rt.Frames(25, 0.02f);
    EXPECT_NEAR(src.time(), 0, 1e-4);
    rt.Frames(10, 0.02f);
    EXPECT_NEAR(src.time(), 0.2f, 1e-3);
}

namespace {
// Takes the place of a device and keeps only the latest mix, since each Submit overwrites the one
// before. The vector stays the caller's and must exist whenever Submit runs.
struct CaptureBackend : AudioBackend {
    std::vector<float>* out;
    explicit CaptureBackend(std::vector<float>* o) : out(o) {}
    // The same rate as the test clip, so pitch 1 steps through it one sample per output frame.
    int frequency() const override { return 8000; }
    void Submit(const std::vector<float>& stereo) override { *out = stereo; }
};
}  // namespace

TEST(AudioSystem, BackwardOrBrokenPitchesAreSilentNotReadsOutsideTheClip) {
    Runtime rt;
    std::vector<float> mixed;
    rt.System<AudioSystem>().SetBackend(std::make_unique<CaptureBackend>(&mixed));
    auto clip = std::make_shared<AudioClip>();
    clip->channels = 1;
    clip->frequency = 8000;
    // A constant 0.5 for 0.1 s: wherever the mixer reads inside the clip it gets the same value,
    // so a 0 can only be silence.
    clip->samples.assign(800, 0.5f);
    auto& src = rt.CreateObject("Engine").AddComponent<AudioSource>();
    src.clip = clip;
    src.loop = true;
    src.Play();
    rt.Frame(0.01f);
    ASSERT_FALSE(mixed.empty());
    // Shows that the source is heard at all; without it the checks for silence below would prove
    // nothing.
    EXPECT_FLOAT_EQ(mixed[0], 0.5f);
    // NaN needs its own case because every ordering comparison with it is false, so a test such as
    // pitch <= 0 lets it through.
    for (float pitch : {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        src.pitch = pitch;
        rt.Frames(3, 0.01f);  // the clock runs backwards: its read position would leave the clip
        for (float v : mixed) ASSERT_EQ(v, 0.0f) << pitch;
    }
    // A good pitch and a new start leave the volume as the only cause of silence.
    src.pitch = 1;
    src.volume = std::numeric_limits<float>::quiet_NaN();
    src.Play();
    rt.Frame(0.01f);
    for (float v : mixed) ASSERT_EQ(v, 0.0f);
}

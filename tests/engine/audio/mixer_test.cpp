/*
 * Checks the mixer by comparing the samples it puts out with those in the sound files. Some tests
 * open a device that writes to a file and read that file back with Listen. The others build an
 * offline mixer and call its decoding and rendering in turn through Hear, which makes their output
 * exact and repeatable. Volume changes take a moment to settle, so the tests let some sound pass
 * before they compare.
 */
#include "engine/audio/mixer.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Samples = std::vector<float>;

// Samples per second. Lengths below are written as parts of it: kRate / 10 is a tenth of a second,
// 3200 samples.
constexpr std::size_t kRate = 32000;

float Peak(std::span<const float> samples) {
    // max compares by size but returns the sample with its sign, so the outer abs is needed. The
    // span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The sharpest bend of the wave, which is what a click is.
float SharpestBend(std::span<const float> wave) {
    float sharpest = 0;
    for (std::size_t i = 2; i < wave.size(); ++i) {
        // The second difference: 0 on a straight line, however steep, and large where the
        // direction changes at once. The samples 0, 0, 1 give 1. Fewer than three samples give 0.
        sharpest = std::max(sharpest, std::abs(wave[i] - 2 * wave[i - 1] + wave[i - 2]));
    }
    return sharpest;
}

/// The samples of a WAV file of 16-bit samples, as the device plays them.
Samples SamplesOf(const std::string& wav) {
    const std::string bytes = ReadAsset(wav);
    // The chunks start after the 12 bytes of the RIFF header.
    std::size_t chunk = 12;
    while (bytes.compare(chunk, 4, "data") != 0) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + chunk + 4, sizeof size);
        // Steps over the chunk's name and size, 8 bytes, and then its contents.
        chunk += 8 + size;
    }
    // Everything after the header of the data chunk is taken as samples, so that chunk has to be
    // the last in the file.
    Samples samples((bytes.size() - chunk - 8) / sizeof(std::int16_t));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, bytes.data() + chunk + 8 + i * sizeof sample, sizeof sample);
        // Maps the 16-bit range to -1 up to just under 1; 16384 becomes 0.5.
        samples[i] = sample / 32768.0f;
    }
    return samples;
}

/// Every sample of an Ogg Vorbis file, as the device plays them.
Samples DecodedSamplesOf(const std::string& ogg) {
    OggVorbis_File file{};
    if (ov_fopen(AssetPath(ogg).c_str(), &file) != 0) throw FatalError("Cannot decode " + ogg);
    Samples samples;
    std::array<std::int16_t, 4096> decoded;
    int section = 0;
    long bytes = 0;
    // Asks for little-endian, 2-byte, signed samples. The result is a number of bytes, 0 at the
    // end and negative on an error, and both of these end the loop.
    while ((bytes = ov_read(&file, reinterpret_cast<char*>(decoded.data()), sizeof decoded, 0, 2, 1,
                            &section)) > 0) {
        // A read may fill only part of the buffer, so just the samples it returned are taken.
        for (std::int16_t sample : std::span(decoded).first(bytes / sizeof(std::int16_t)))
            samples.push_back(sample / 32768.0f);
    }
    ov_clear(&file);
    return samples;
}

/// Plays the device's part and the decoding thread's by turns, as they go with a device.
Samples Hear(Mixer& mixer, std::size_t count) {
    constexpr std::size_t kDeviceBuffer = 512;
    Samples heard(count);
    for (std::size_t at = 0; at < count; at += kDeviceBuffer) {
        // Decoding before each piece keeps a stream from running dry; a test that wants it dry
        // calls the two parts itself.
        mixer.DecodeAhead();
        // The last piece may be shorter: 3200 samples are six pieces of 512 and one of 128.
        mixer.Render(std::span(heard).subspan(at, std::min(kDeviceBuffer, count - at)));
    }
    return heard;
}

/// Opens the real mixer on a device that writes to a file, faster than real time. Offline, a test plays the
/// device's part itself.
class MixerTest : public support::EngineTest {
protected:
    MixerTest() {
        // SDL reads these when the device is opened, so they are set before any test body runs.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", folder.File("out").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    // Also undoes the driver name that a test has put in its place.
    ~MixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// What the device plays next.
    Samples Listen(std::size_t count) const {
        const auto written = [&] { return std::filesystem::file_size(folder.File("out")) / sizeof(float); };
        // Counting starts at what has been written so far, so sound from before the call is left
        // out.
        const std::size_t first = written();
        while (written() < first + count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Samples samples(count);
        std::memcpy(samples.data(), folder.Read("out").data() + first * sizeof(float), count * sizeof(float));
        return samples;
    }
    /// The same, once any change has settled.
    float PeakSoon() const { return Peak(std::span<const float>(Listen(2 * kRate)).last(kRate)); }

    static AudioSource& Loop(const char* name) {
        auto& source = Scene().AddChild(name).Add<AudioSource>(AudioClip(name));
        source.loop = true;
        source.Play();
        return source;
    }

    support::TemporaryFolder folder;
};

TEST_F(MixerTest, MutingSilencesWithoutStoppingAndAPileOfSoundsDoesNotClip) {
    // Muted before the device opens, so not a single audible sample comes first and the peak can
    // be compared with exactly 0.
    Audio::Get().SetMuted(true);
    Audio::Get().OpenDevice();
    const AudioSource& music = Loop("music");
    EXPECT_EQ(PeakSoon(), 0);
    EXPECT_TRUE(music.IsPlaying());

    Audio::Get().SetMuted(false);
    EXPECT_GT(PeakSoon(), 0.02f);

    // Sixteen loops on top of the music would add up to far more than one sound; the limiter has
    // to hold the peak at its ceiling.
    for (int copy = 0; copy < 4; ++copy) {
        for (const char* name : {"number_break", "block_break", "box_break", "glass"}) Loop(name);
    }
    EXPECT_NEAR(PeakSoon(), Limiter::kCeiling, 0.01f);
}

TEST_F(MixerTest, TheMusicComesRoundSampleForSampleWithoutAClick) {
    const Samples file = DecodedSamplesOf("sounds/music.ogg");
    const auto mixer = Mixer::Offline(AssetPath("sounds"));
    mixer->SetMuted(false);
    // Lets the change from muted to audible finish before the music starts, because the comparison
    // below allows no difference.
    Hear(*mixer, kRate);
    mixer->Play("music", 1, true);
    // One second more than the file, so that the music passes its end and begins again.
    const Samples heard = Hear(*mixer, file.size() + kRate);

    const std::span<const float> first(heard.begin(), file.size());
    EXPECT_TRUE(std::ranges::equal(first, file));
    EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(file.size()), std::span(file).first(kRate)));
    // The eight samples around the seam: the last four of the file and the first four of the
    // repeat.
    EXPECT_LT(SharpestBend(std::span(heard).subspan(file.size() - 4, 8)), 0.002f);
}

TEST_F(MixerTest, MusicThatRunsDryPlaysSilenceAndGoesOnWhereItStopped) {
    const Samples file = DecodedSamplesOf("sounds/music.ogg");
    const auto mixer = Mixer::Offline(AssetPath("sounds"));
    mixer->SetMuted(false);
    Hear(*mixer, kRate);
    const Mixer::Voice music = mixer->Play("music", 1, true);
    // A single call makes kAhead samples ready, and no other call follows until the device has
    // asked for more.
    mixer->DecodeAhead();
    // Nothing decodes more while the device takes three times what is ready, so waiting would never end.
    Samples heard(3 * Stream::kAhead);
    mixer->Render(heard);

    EXPECT_TRUE(
        std::ranges::equal(std::span(heard).first(Stream::kAhead), std::span(file).first(Stream::kAhead)));
    // All that was not ready is exact silence, with no remains of old samples.
    EXPECT_EQ(Peak(std::span(heard).subspan(Stream::kAhead)), 0);
    EXPECT_TRUE(mixer->IsPlaying(music));
    // The music goes on at sample kAhead. The time spent in silence does not count as played.
    EXPECT_TRUE(std::ranges::equal(Hear(*mixer, kRate), std::span(file).subspan(Stream::kAhead, kRate)));
}

TEST_F(MixerTest, StoppedMusicFadesOutAndLeavesItsStreamForTheNext) {
    const auto mixer = Mixer::Offline(AssetPath("sounds"));
    mixer->SetMuted(false);
    // Twice as many rounds as there are streams: if stopped music kept its stream, Play would run
    // out halfway.
    for (int time = 0; time < 2 * Streams::kCount; ++time) {
        const Mixer::Voice music = mixer->Play("music", 1, true);
        ASSERT_TRUE(mixer->IsPlaying(music)) << time;
        Hear(*mixer, kRate / 2);
        mixer->Stop(music);
        // The voice counts as stopped at once, although its sound is still fading.
        EXPECT_FALSE(mixer->IsPlaying(music));

        const Samples fading = Hear(*mixer, kRate / 10);
        // Still audible in the first 10 milliseconds, so it is not cut off, and exactly silent
        // from 60 milliseconds on.
        EXPECT_GT(Peak(std::span(fading).first(kRate / 100)), 0.01f) << time;
        EXPECT_EQ(Peak(std::span(fading).subspan(kRate * 6 / 100)), 0) << time;
    }
}

TEST_F(MixerTest, AnAbandonedLoopGoesOnWhenTakenOverAndEndsSoonWhenNot) {
    const auto mixer = Mixer::Offline(AssetPath("sounds"));
    const Mixer::Voice music = mixer->Play("music", 1, true);
    mixer->Abandon(music);
    // A loop is taken over by its name. With no abandoned loop of that name the answer is 0.
    EXPECT_EQ(mixer->TakeOver("click"), 0);
    EXPECT_EQ(mixer->TakeOver("music"), music);
    // The wait for a new owner is measured by the clock and not in rendered samples, so the test
    // has to sleep. This first sleep shows that a loop taken over is no longer waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Hear(*mixer, kRate / 10);
    EXPECT_TRUE(mixer->IsPlaying(music));

    mixer->Abandon(music);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    // Rendering gives the mixer the occasion to end the loop whose time is up.
    Hear(*mixer, kRate / 10);
    EXPECT_FALSE(mixer->IsPlaying(music));
    EXPECT_EQ(mixer->TakeOver("music"), 0);
}

TEST_F(MixerTest, AShortSoundPlaysItsSamplesOnceAndLeavesItsChannel) {
    const auto mixer = Mixer::Open(AssetPath("sounds"));
    mixer->SetMuted(false);
    Listen(kRate);
    const Mixer::Voice voice = mixer->Play("coin", 1, false);
    const Samples heard = Listen(kRate);

    const auto isSound = [](float sample) { return sample != 0; };
    const Samples coin = SamplesOf("sounds/coin.wav");
    // How long the device takes to reach the sound is not known, so both sides are compared from
    // their first sample that is not 0.
    const std::span<const float> expected(std::ranges::find_if(coin, isSound), coin.end());
    const std::span<const float> played(std::ranges::find_if(heard, isSound), heard.end());
    // Ends the test if too little was heard, since the next line takes that many samples from it.
    ASSERT_GT(played.size(), expected.size());
    EXPECT_TRUE(std::ranges::equal(played.first(expected.size()), expected));
    EXPECT_TRUE(std::ranges::none_of(played.subspan(expected.size()), isSound));
    EXPECT_FALSE(mixer->IsPlaying(voice));
}

TEST_F(MixerTest, AMissingOrBrokenSoundIsReportedAndPlaysNothing) {
    // A clip with no file fails when it is made, while a file that cannot be decoded is only
    // logged when the mixer opens.
    EXPECT_THROW(AudioClip("no_such_sound"), FatalError);

    const support::TemporaryFolder sounds;
    sounds.Write("broken.wav", "not a sound");
    sounds.Write("garbled.ogg", "not a sound either");
    const auto mixer = Mixer::Open(sounds.Path());
    EXPECT_THAT(log.problems, testing::UnorderedElementsAre(testing::HasSubstr("broken.wav"),
                                                            testing::HasSubstr("garbled.ogg")));
    // Play may be called with a name that has no usable sound; what it returns counts as not
    // playing, even for a loop.
    for (const char* name : {"broken", "garbled", "absent"})
        EXPECT_FALSE(mixer->IsPlaying(mixer->Play(name, 1, true))) << name;
}

TEST_F(MixerTest, NoDeviceIsNotAnError) {
    // Replaces the fixture's driver with a name SDL does not know, so that opening fails.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio::Get().OpenDevice();
    AudioSource& music = Loop("music");
    // Every call on a source must still work without a device. It just never counts as playing.
    music.PlayOneShot(AudioClip("click"));
    EXPECT_FALSE(music.IsPlaying());
    music.Stop();
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

}  // namespace
}  // namespace engine

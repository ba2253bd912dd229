/*
 * Synthesises every listed sound and piece of music to check its level, ends and length, feeds the
 * recipe parser malformed texts, and plays many sources through one Mixer. The mixer test pulls
 * the samples itself with NextPeak, so the sound moves on by as much as each call asks for.
 */
#include "desktop/audio/Mixer.h"
#include "desktop/audio/Synthesiser.h"
#include "engine/storage/Assets.h"
#include "engine/world/AudioSource.h"
#include "support/Testing.h"

#include <thread>

namespace liftora {
namespace {

float Peak(const std::vector<float>& samples)
{
    float peak = 0;
    // A sample that is not finite counts as 2, which fails any upper bound here. std::max alone
    // would pass over a NaN, since comparing with it is false.
    for (const float sample : samples)
        peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : 2;
    return peak;
}

float NextPeak(Mixer& mixer, float seconds)
{
    std::vector<float> samples(std::size_t(seconds * SampleRate));
    mixer.Mix(samples);
    return Peak(samples);
}

TEST(Sounds, NoneIsSilentOrClipsOrClicksAtItsEnds)
{
    const Driver stage = EmptyStage();
    for (const std::string folder : {"Sounds", "Music"}) {
        const auto names = Assets::List(folder);
        // Without this an empty folder would pass, as the loop below would check nothing.
        ASSERT_TRUE(names && !names->empty());
        for (const std::string& name : *names) {
            SCOPED_TRACE(name);
            const std::string path = folder + '/' + name;
            const Recipe recipe = Recipe::Parse(Assets::ReadText(path + ".txt"));
            const std::vector<float> samples = Synthesise(recipe);
            EXPECT_GT(Peak(samples), 0.1f);
            EXPECT_LT(Peak(samples), 0.9f);
            // A sound that starts and ends at nearly the same level makes no jump where it loops
            // or stops.
            EXPECT_NEAR(samples.front(), samples.back(), 0.03f);
            EXPECT_EQ(recipe.loops, folder == "Music");
            EXPECT_EQ(AudioClip::Load(path).Length(), recipe.length);
        }
    }
}

TEST(Sounds, AMalformedRecipeIsRefused)
{
    for (const char* text : {"", "length 1e9", "length 1\nvoice kazoo", "length 1\nvoice sine gain",
             "length 1\nnote 0 1", "length 1\nnote 0 1 H4", "length 1\nnote -1 1 C4", "length 1\necho 0.1 3"})
        EXPECT_THROW(Recipe::Parse(text), std::runtime_error) << text;
}

TEST(Mixer, HoldsAPileOfSoundsBelowClippingAndFollowsItsSources)
{
    Driver stage = EmptyStage();
    const auto mixer = std::make_shared<Mixer>();
    Application::Current().Provide<AudioOutput>(mixer);
    stage.Frames(1);
    Object& speakers = Scenes::Create("speakers");
    for (int count = 0; count < 30; ++count) {
        auto& source = speakers.Add<AudioSource>();
        source.clip = AudioClip::Load("Sounds/ko");
        source.loop = true;
        source.Play();
    }
    // The sources may not be heard at once, so this mixes a hundredth of a second at a time until
    // they are.
    while (NextPeak(*mixer, 0.01f) == 0)
        std::this_thread::yield();
    EXPECT_NEAR(NextPeak(*mixer, 3), 0.95f, 0.01f);

    const auto peakAfter = [&](void (AudioSource::*operation)()) {
        for (AudioSource* source : speakers.AllInChildren<AudioSource>())
            (source->*operation)();
        // The first tenth of a second is thrown away, so that what is still sounding from before
        // the operation does not count.
        NextPeak(*mixer, 0.1f);
        return NextPeak(*mixer, 2);
    };
    EXPECT_EQ(peakAfter(&AudioSource::Pause), 0);
    EXPECT_GT(peakAfter(&AudioSource::UnPause), 0.5f);
    speakers.SetActive(false);
    // The sources of an inactive object stay silent, even after a pass of UnPause.
    EXPECT_EQ(peakAfter(&AudioSource::UnPause), 0);
}

} // namespace
} // namespace liftora

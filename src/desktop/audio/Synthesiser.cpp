/*
 * Renders a recipe to mono samples. Each note is played into one shared buffer, where overlapping
 * notes add up; echo, a closing fade and loudness then work on the sum, in that order. In a loop,
 * what runs past the end is wrapped round to the start, so that the seam is not heard.
 */
#include "desktop/audio/Synthesiser.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float SampleTime = 1.0f / SampleRate;
constexpr float OrdinaryLoudness = 0.2f; ///< Root mean square of the loudest tenth of a second.
constexpr float HighestPeak = 0.85f;
constexpr float FadeOut = 0.03f; ///< Seconds.
constexpr float VibratoRate = 5.5f; ///< Hertz.
constexpr float Inaudible = 1e-3f;
constexpr int SamplesPerPitch = 16; ///< Pitch and filters follow their curves in steps this long.

/// A two-pole state-variable filter, stable at any frequency.
class Filter {
public:
    struct Output {
        float low, band;
    };

    void Tune(float frequency, float width)
    {
        // Kept under half the sample rate, where the tangent would shoot up to infinity.
        gain = std::tan(Pi * std::min(frequency * SampleTime, 0.45f));
        damping = width;
    }

    Output Pass(float sample)
    {
        // Solves for the new band value in one step instead of using the previous sample's output.
        // The states then move to twice the output less their old value, which is the trapezoidal
        // rule.
        const float band = (bandState + gain * (sample - lowState)) / (1 + gain * (gain + damping));
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band};
    }

private:
    float gain = 0, damping = 1, bandState = 0, lowState = 0;
};

/// A ramp whose jump is rounded over two samples, which keeps it from aliasing.
float Saw(float phase, float step)
{
    // Each correction works only within one step of the jump. With a step of 0.1, phase 0.95 gives
    // 0.9 - 0.25 = 0.65 and phase 0 gives -1 + 1 = 0, the middle of the jump.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

// Cycles are passed unwrapped, because the bell's overtone runs at 2.76 times their rate and would
// jump if they restarted at each whole cycle.
float Oscillate(Instrument::Wave wave, double cycles, float step, float brightness)
{
    const auto phase = float(cycles - std::floor(cycles));
    switch (wave) {
    case Instrument::Wave::Triangle:
        return 4 * std::abs(phase - 0.5f) - 1;
    case Instrument::Wave::Square:
        // Two ramps half a cycle apart differ by a constant, -1 in the first half and 1 in the
        // second, and bring their rounded jumps with them.
        return (Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step)) * 0.6f;
    case Instrument::Wave::Saw:
        return Saw(phase, step);
    case Instrument::Wave::Bell:
        // An overtone that is no multiple of the pitch is what sounds like metal.
        return std::sin(2 * Pi * phase + brightness * 1.3f * float(std::sin(2 * Pi * 2.76 * cycles)));
    default:
        return std::sin(2 * Pi * phase);
    }
}

void Play(const Note& note, bool loops, RandomStream& random, std::vector<float>& samples)
{
    const Instrument& instrument = note.instrument;
    // The factor for one sample, so that after the decay time about 0.37 is left. At 1, the note
    // never falls below the inaudible limit that ends the loop early.
    const float fall = instrument.decay > 0 ? std::exp(-SampleTime / instrument.decay) : 1;
    const auto first = std::size_t(note.start * SampleRate);
    const auto count = std::size_t((note.length + instrument.release) * SampleRate);
    Filter band, soften;
    soften.Tune(instrument.cutoff, 1.3f);
    double cycles = 0;
    float step = 0, noiseGain = 0, remaining = 1;

    for (std::size_t index = 0; index < count && remaining > Inaudible; ++index) {
        if (!loops && first + index >= samples.size())
            break;
        const float time = float(index) * SampleTime;
        if (index % SamplesPerPitch == 0) {
            const float semitones = instrument.slide * (1 - std::exp(-time / instrument.glide))
                + instrument.vibrato * std::sin(2 * Pi * VibratoRate * time);
            // At most 0.4 of a cycle per sample, below the half at which a pitch would fold back.
            step = std::min(note.pitch * std::exp2(semitones / 12) * SampleTime, 0.4f);
            band.Tune(step * SampleRate, instrument.width);
            noiseGain = std::sqrt(0.3f * instrument.width / step); // As loud in a narrow band as in a wide one.
        }
        cycles += step;
        remaining *= fall;
        const float wave = instrument.wave == Instrument::Wave::Noise
            ? band.Pass(random.Range(-1.0f, 1.0f)).band * noiseGain
            : Oscillate(instrument.wave, cycles, step, remaining);
        // Attack and release are multiplied, so a note shorter than its attack fades from where it
        // had got to. With a length of 1 s and a release of 0.03 s, the release factor is 1 up to
        // 1 s, a half at 1.015 s and 0 at 1.03 s.
        const float envelope
            = Clamp01(time / instrument.attack) * Clamp01(1 - (time - note.length) / instrument.release) * remaining;
        samples[(first + index) % samples.size()] += soften.Pass(wave).low * envelope * instrument.gain;
    }
}

void AddEcho(const Recipe& recipe, std::vector<float>& samples)
{
    const auto delay = std::size_t(recipe.echoDelay * SampleRate);
    if (delay == 0)
        return;
    // The echo overwrites the samples, and the second round of a loop needs them as they were.
    const std::vector<float> dry = samples;
    std::vector<float> line(delay);
    float dulled = 0;
    // A loop goes round twice, so that its start holds the echo of its end.
    for (std::size_t index = 0; index < dry.size() * (recipe.loops ? 2 : 1); ++index) {
        // Read before it is overwritten, the slot holds the output from one delay ago.
        float& delayed = line[index % delay];
        // A low-pass filter inside the feedback, so each repeat is duller than the one before.
        dulled += (delayed - dulled) * 0.4f;
        delayed = dry[index % dry.size()] + dulled * recipe.echoFeedback;
        samples[index % dry.size()] = delayed;
    }
}

void Normalise(float level, std::vector<float>& samples)
{
    constexpr std::size_t Window = SampleRate / 10;
    double energy = 0, mostEnergy = 0;
    float peak = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        // Takes out the sample that leaves the window, so the energy covers the last tenth of a
        // second. A shorter clip is still divided by the whole window, and so counts as quieter.
        if (index >= Window)
            energy -= samples[index - Window] * samples[index - Window];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(samples[index]));
    }
    // Silence, or no samples at all, would divide by zero below.
    if (peak == 0)
        return;
    // The smaller gain wins. At level 1, a loudness of 0.1 asks for a gain of 2, but a peak of 0.6
    // allows only 0.85 / 0.6, about 1.42.
    const float gain = std::min(level * OrdinaryLoudness / float(std::sqrt(mostEnergy / Window)), HighestPeak / peak);
    for (float& sample : samples)
        sample *= gain;
}

} // namespace

std::vector<float> Synthesise(const Recipe& recipe)
{
    std::vector<float> samples(std::size_t(std::ceil(recipe.length * SampleRate)));
    RandomStream random(recipe.notes.size());
    for (const Note& note : recipe.notes)
        Play(note, recipe.loops, random, samples);
    AddEcho(recipe, samples);
    // Brings the last sample to exactly 0, so that notes or echoes cut off by the end do not
    // click. A loop is left alone, since its end runs on into its start.
    for (std::size_t index = 0; !recipe.loops && index < samples.size(); ++index)
        samples[index] *= Clamp01(float(samples.size() - 1 - index) * SampleTime / FadeOut);
    // Last, so that the level is measured on what will be heard.
    Normalise(recipe.level, samples);
    return samples;
}

} // namespace engine

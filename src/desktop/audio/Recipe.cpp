/*
 * Turns the text of a sound into a list of notes with times in seconds and pitches in hertz. Parse
 * cuts the text into lines and words, and a Reader carries the current instrument and tempo from
 * line to line, so a voice or tempo line affects only the notes below it. Problems are thrown as
 * runtime errors by the small helpers, and Parse adds the line they arose in.
 */
#include "desktop/audio/Recipe.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

namespace engine {

namespace {

using Words = std::span<const std::string_view>;

// Also the default upper limit of Number. A note's start and length are held to it before the
// tempo turns them into seconds.
constexpr float LongestRecipe = 180; ///< Seconds.
constexpr float MostFeedback = 0.8f;
constexpr float MostRepeats = 1000;

// Drops empty pieces, so repeated separators count as one and no piece is empty. The pieces point
// into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
    }
    return pieces;
}

float Number(std::string_view word, float least = 0, float most = LongestRecipe)
{
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "3x" fails. The range test is written as a negation so
    // that NaN fails too.
    if (error != std::errc() || end != word.data() + word.size() || !(number >= least && number <= most))
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
    return number;
}

template <class T>
T Known(const std::map<std::string_view, T>& choices, std::string_view word)
{
    const auto found = choices.find(word);
    if (found == choices.end())
        throw std::runtime_error(fmt::format("\"{}\" is unknown", word));
    return found->second;
}

/// Hertz, or a name such as "F#4" or "Bb2".
float Pitch(std::string_view word)
{
    // Each letter's place is its distance in semitones from C, with the spaces standing for the
    // black keys: F is at 5 and A at 9.
    constexpr std::string_view Keys = "C D EF G A B";
    const std::size_t key = Keys.find(word.front());
    // A single letter falls through to here too, and is refused as a number.
    if (key == Keys.npos || word.size() < 2)
        return Number(word, 10, 16000);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const float octave = Number(word.substr(accidental ? 2 : 1), 0, 8);
    // Counted from A4 at 440 Hz. "F#4" gives 5 + 1 - 9 = -3 semitones, about 370 Hz; "Bb2" gives
    // 11 - 1 - 9 = 1 semitone and two octaves down, about 116.5 Hz.
    return 440 * std::exp2(octave - 4 + float(int(key) + accidental - 9) / 12);
}

Instrument ParseInstrument(Words words)
{
    using enum Instrument::Wave;
    static const std::map<std::string_view, Instrument::Wave> waves{
        {"sine", Sine}, {"triangle", Triangle}, {"square", Square}, {"saw", Saw}, {"bell", Bell}, {"noise", Noise}};
    struct Setting {
        float Instrument::*field;
        float least, most;
    };
    // Attack, release and glide start above zero because the synthesiser divides by them. Decay
    // may be 0, which it checks for.
    static const std::map<std::string_view, Setting> settings{{"gain", {&Instrument::gain, 0, 100}},
        {"attack", {&Instrument::attack, 0.001f, 10}}, {"decay", {&Instrument::decay, 0, 10}},
        {"release", {&Instrument::release, 0.001f, 10}}, {"slide", {&Instrument::slide, -60, 60}},
        {"glide", {&Instrument::glide, 0.001f, 10}}, {"vibrato", {&Instrument::vibrato, 0, 12}},
        {"cutoff", {&Instrument::cutoff, 20, 16000}}, {"width", {&Instrument::width, 0.02f, 2}}};

    // Starts from the defaults, so a voice line inherits nothing from the one before.
    Instrument instrument{Known(waves, words[0])};
    for (const std::string_view word : words.subspan(1)) {
        const std::size_t equals = word.find('=');
        const Setting setting = Known(settings, word.substr(0, equals));
        // Without an equals sign, npos + 1 wraps to 0 and the whole word is read as the value, so
        // a bare "gain" is refused as a number.
        instrument.*setting.field = Number(word.substr(equals + 1), setting.least, setting.most);
    }
    return instrument;
}

class Reader {
public:
    void ReadLine(Words words)
    {
        // Also the list of known commands: anything else throws at the lookup, which is why the
        // last branch below can take "steps" for granted. Words beyond those needed are ignored.
        static const std::map<std::string_view, std::size_t> leastWords{{"length", 1}, {"level", 1}, {"loop", 0},
            {"echo", 2}, {"tempo", 1}, {"voice", 1}, {"note", 3}, {"steps", 4}};
        const std::string_view command = words[0];
        words = words.subspan(1);
        if (words.size() < Known(leastWords, command))
            throw std::runtime_error("a value is missing");

        if (command == "length") {
            recipe.length = Number(words[0]);
        } else if (command == "level") {
            recipe.level = Number(words[0], 0, 2);
        } else if (command == "loop") {
            recipe.loops = true;
        } else if (command == "echo") {
            recipe.echoDelay = Number(words[0], 0.005f, 2);
            // The limit is below 1, so that every echo is weaker than the last.
            recipe.echoFeedback = Number(words[1], 0, MostFeedback);
        } else if (command == "tempo") {
            // Seconds in a beat: at tempo 120 the unit is 0.5, and a note at 4 with length 2
            // starts at 2 s and lasts 1 s. Without a tempo line, times are plain seconds.
            timeUnit = 60 / Number(words[0], 20, 400);
        } else if (command == "voice") {
            instrument = ParseInstrument(words);
        } else if (command == "note") {
            AddChord(Number(words[0]), Number(words[1]), words[2]);
        } else {
            AddSteps(Number(words[0]), Number(words[1]), int(Number(words[2], 1, MostRepeats)), words.subspan(3));
        }
    }

    Recipe recipe;

private:
    void AddChord(float start, float length, std::string_view pitches)
    {
        // "C4+E4+G4" becomes three notes with the same start and length, each with its own copy of
        // the instrument.
        for (const std::string_view pitch : Split(pitches, '+'))
            recipe.notes.push_back({instrument, start * timeUnit, length * timeUnit, Pitch(pitch)});
    }

    void AddSteps(float start, float step, int repeats, Words steps)
    {
        // With a step of 0.5 and the steps "C4 - . E4", C4 starts at 0 and lasts 1, and E4 starts
        // at 1.5 and lasts 0.5. The second round begins at 2.
        for (std::size_t index = 0; index < repeats * steps.size(); ++index) {
            const std::size_t at = index % steps.size();
            if (steps[at] == "." || steps[at] == "-")
                continue;
            std::size_t held = 1;
            // A hold stops at the end of the round; a "-" that opens a round or follows a "." is
            // silent.
            while (at + held < steps.size() && steps[at + held] == "-")
                ++held;
            AddChord(start + float(index) * step, float(held) * step, steps[at]);
        }
    }

    Instrument instrument;
    float timeUnit = 1; ///< Seconds.
};

} // namespace

Recipe Recipe::Parse(std::string_view text)
{
    Reader reader;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> words = Split(line, ' ');
        try {
            if (!words.empty() && !words[0].starts_with('#'))
                reader.ReadLine(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("in the line \"{}\", {}", line, error.what()));
        }
    }
    // Checked after the last line, so the length may stand anywhere. The synthesiser relies on it,
    // as it wraps loops by the number of samples.
    if (reader.recipe.length <= 0)
        throw std::runtime_error("it has no length");
    return reader.recipe;
}

} // namespace engine

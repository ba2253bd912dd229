#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// How the notes of a recipe sound. Times are seconds, pitches hertz.
struct Instrument {
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

    Wave wave = Wave::Sine;
    float gain = 1;
    float attack = 0.004f;
    float decay = 0; ///< The time in which it falls to about a third; 0 holds its level.
    float release = 0.03f; ///< After the note's end.
    float slide = 0; ///< Semitones by which the pitch moves.
    float glide = 0.05f; ///< The time in which it covers about two thirds of the slide.
    float vibrato = 0; ///< Semitones.
    float cutoff = 7000; ///< What lies above is softened away.
    float width = 1; ///< Of the band of noise about the note's pitch: 0.1 whistles, 2 hisses.
};

struct Note {
    Instrument instrument;
    float start, length, pitch;
};

/// A sound, as its text file describes it. "assets/Sounds.md" explains the form.
struct Recipe {
    /// Throws, naming the line, when it is malformed.
    static Recipe Parse(std::string_view text);

    float length = 0; ///< Seconds.
    float level = 1; ///< Loudness, against that of an ordinary effect.
    bool loops = false;
    float echoDelay = 0;
    float echoFeedback = 0;
    std::vector<Note> notes;
};

} // namespace engine

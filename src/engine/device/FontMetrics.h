#pragma once

namespace engine {

/// Measures the game's typeface, in fractions of the font size. As it stands it gives estimates, which is what a
/// headless run lays text out with.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual float Advance(char32_t character) const { return character == U' ' ? 0.26f : 0.58f; }
    /// What is added between two characters; mostly negative.
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
    virtual float LineHeight() const { return 1.1f; }
};

} // namespace engine

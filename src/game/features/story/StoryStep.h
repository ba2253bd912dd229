#pragma once

/// How far a new player has come through the opening story, as it is reported to analytics.
namespace liftora::StoryStep {

inline constexpr float startStrongBeginning = 0.01f;
inline constexpr float endStrongBeginning = 0.02f;
inline constexpr float endStoryTelling = 3.05f; ///< Also when no opening is played.

} // namespace liftora::StoryStep

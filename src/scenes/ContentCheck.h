#pragma once

namespace liftora {

/// Reads the content files that the game reads only in play, and checks that every picture, page, motion, model and
/// machine that the content files name is there, once everything is registered, so that a bad file stops the launch
/// rather than faulting in play. Throws with the file, the field and what is wrong.
void CheckNamedContent();

} // namespace liftora

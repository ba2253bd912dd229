#pragma once

namespace liftora {

/// Checks that every picture, page, motion and model that the content files name is there, once everything is
/// registered, so that a bad file stops the launch rather than faulting in play. Throws with the file, the field and
/// what is wrong.
void CheckNamedContent();

} // namespace liftora

#pragma once

namespace engine {

/// Reads every sound recipe and measures every picture under the asset folder, which the desktop otherwise reads only
/// when each is first heard or drawn, so that a bad one stops the launch. Throws with the file and what is wrong.
void CheckSoundsAndPictures();

} // namespace engine

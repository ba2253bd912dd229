#pragma once

#include <cstdio>
#include <string>

namespace engine {

/// Holds what C libraries write straight to standard error while it lives, so that the player reads only the game's
/// own lines. SDL's video and sound drivers, and the libraries under them, print their diagnostics there as they
/// look for a display or a sound card; `End` hands them to the log. Destroyed by an exception, it drops them: the
/// start ends with one line that says why.
class LibraryChatter {
public:
    /// `source` tags the lines in the log.
    explicit LibraryChatter(const char* source);
    ~LibraryChatter();
    LibraryChatter(const LibraryChatter&) = delete;
    LibraryChatter& operator=(const LibraryChatter&) = delete;

    /// Gives standard error back and logs what was held, a line each.
    void End();

private:
    /// Gives standard error back and returns what was held.
    std::string Restore();

    const char* source;
    std::FILE* held = nullptr;
    int standardError = -1; ///< A copy of the descriptor that was standard error, while this holds it.
    int exceptionsAtStart = 0;
};

} // namespace engine

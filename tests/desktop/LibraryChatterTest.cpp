/*
 * Writes straight to the standard error descriptor while a LibraryChatter lives, and checks what
 * reaches the log and what still reaches standard error.
 */
#include "desktop/LibraryChatter.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

/// Writes past the C library's buffers, as the libraries under SDL do.
void Chatter(std::string_view text)
{
    ASSERT_EQ(write(STDERR_FILENO, text.data(), text.size()), ssize_t(text.size()));
}

TEST(LibraryChatter, GoesToTheLogUnlessTheStartFails)
{
    std::vector<std::string> logged;
    Log::SetSink([&logged](LogLevel, std::string_view line) { logged.emplace_back(line); });
    testing::internal::CaptureStderr();
    {
        // The empty line is dropped, and the last line is logged though no newline ends it.
        LibraryChatter chatter("video");
        Chatter("error: no runtime folder\n\nALSA lib: no card");
        chatter.End();
        Chatter("after\n");
    }
    try {
        // The exception destroys this one before End is called, so its text reaches neither place.
        LibraryChatter chatter("video");
        Chatter("dropped\n");
        throw std::runtime_error("There is no display");
    } catch (const std::runtime_error&) {
    }
    // The sink holds a reference to the local list, so it must go before the list does.
    Log::SetSink(nullptr);

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
    EXPECT_EQ(logged, (std::vector<std::string>{"[video] error: no runtime folder", "[video] ALSA lib: no card"}));
}

} // namespace
} // namespace engine

#pragma once

#include "game/data/assets/FindFirst.h"

#include <array>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace liftora {

enum class StoryType { FirstOpenStory, FirstMatchChar1, FinalMatchChar1 };

/// The folder of each story's pages, by type.
inline constexpr std::array StoryFolders{"FirstOpenStory", "FirstMatchChar1", "FinalMatchChar1"};

/// The template of one page of a story.
inline std::string PagePath(StoryType type, std::string_view page)
{
    return fmt::format("Story/{}/{}", StoryFolders.at(std::size_t(type)), page);
}

struct StoryData {
    StoryType storyType = StoryType::FirstOpenStory;
    std::vector<std::string> listPagePath;
};

/// The comic stories and their pages.
struct StoryTellingData {
    std::vector<StoryData> listStoryData;

    const StoryData* GetStoryDataByType(StoryType storyType) const
    {
        return FindFirst(listStoryData, &StoryData::storyType, storyType);
    }
};

} // namespace liftora

#pragma once

#include "game/data/assets/FindFirst.h"

#include <string>

namespace liftora {

enum class StoryType { FirstOpenStory, FirstMatchChar1, FinalMatchChar1 };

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

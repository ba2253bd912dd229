/*
 * Copies the authored terms of stages into plain records and back again. Both directions go
 * through CopyTerms, so a field added there travels both ways, provided both types have it under
 * the same name. Play counters and the unlocked and selected flags are not touched.
 */
#pragma once

#include "engine/device/Clock.h"
#include "game/data/assets/StagesAsset.h"

namespace liftora {

struct StageCloud {
    int index = 1;
    std::string name;
    std::string id;
    std::string description;
    bool publish = true;
    int unlockPrice = 1;
    UnlockType unlockType = UnlockType::Star;
};

/// The authored part of the stage catalog, in the form in which it can be kept online.
struct CloudStages {
    std::string time_created = engine::Clock::Now().ToString();
    std::vector<StageCloud> list;

    explicit CloudStages(const std::vector<std::shared_ptr<StageData>>& stages)
    {
        // One record for each stage, in the same order; the pointers are dereferenced unchecked,
        // so none may be null.
        for (const auto& stage : stages)
            CopyTerms(*stage, list.emplace_back());
    }

    static StageData& UpdateToStageData(StageData& stageData, const StageCloud& cloud)
    {
        CopyTerms(cloud, stageData);
        return stageData;
    }

private:
    template <class From, class To>
    static void CopyTerms(const From& from, To& to)
    {
        to.index = from.index;
        to.id = from.id;
        to.name = from.name;
        to.description = from.description;
        to.unlockPrice = from.unlockPrice;
        to.unlockType = from.unlockType;
    }
};

} // namespace liftora

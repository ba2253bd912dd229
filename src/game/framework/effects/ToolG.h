#pragma once

#include "game/data/assets/Catalogs.h"

#include <vector>

namespace liftora {

/// For designers: switches bands of the screen off for a clean picture, and resets the catalogs.
class ToolG : public Component {
public:
    using Objects = std::vector<Ref<Object>>;

    static inline Ref<ToolG> Instance;

    Objects topViewList;
    Objects middleViewList;
    Objects bottomViewList;

    void SetActiveTopView(bool active) { SetAllActive(topViewList, active); }
    void SetActiveMidView(bool active) { SetAllActive(middleViewList, active); }
    void SetActiveBottomView(bool active) { SetAllActive(bottomViewList, active); }

    static void Reset() { Catalogs::Get().ResetData(); }

private:
    static void SetAllActive(const Objects& objects, bool active)
    {
        for (const Ref<Object>& object : objects)
            object->SetActive(active);
    }

    void Awake() override { Instance = this; }
};

} // namespace liftora

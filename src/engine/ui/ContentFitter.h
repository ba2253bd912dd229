#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Sizes its object to the label on it.
class ContentFitter : public Component {
public:
    bool horizontal = false;
    bool vertical = true;

private:
    void Layout() override;
};

} // namespace engine

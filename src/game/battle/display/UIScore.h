#pragma once

#include "game/Engine.h"

namespace liftora {

/// Shows the statistics manager's score and combo.
class UIScore : public Component {
public:
    Ref<Label> scoreText;
    Ref<Label> comboText;

private:
    void OnEnable() override;
    void OnScoreChanged(int score);
    void OnPerfectChanged(int combo);

    bool hasAnnouncedRecord = false;
};

} // namespace liftora

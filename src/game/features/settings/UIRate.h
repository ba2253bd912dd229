#pragma once

#include "game/framework/ui/BaseBox.h"

namespace engine {
class TextInput;
} // namespace engine

namespace liftora {

class RateStarBtn;

/// Asks for a rating. Five stars lead to the store page, anything less to a feedback form. Once the player has done
/// either, it is not shown again.
class UIRate : public Popup<UIRate, PathPrefabs::UI_RATING> {
public:
    static constexpr int MostStars = 5;

    Ref<Object> popupRate, popupFeedback;
    Ref<Button> rateBtn, sendBtn, closeRateBtn, closeFeedbackBtn;
    Ref<TextInput> feedbackField;
    std::vector<Ref<RateStarBtn>> rateStarBtn;

    void ChooseStars(int stars);

private:
    void OnAwake() override;
    void Rate();
    void SendFeedback();

    int countStar = 0;
};

class RateStarBtn : public Component {
public:
    int id = 1; ///< From 1.
    Ref<Button> btn;
    Ref<Image> starImg; ///< The lit star.
    Ref<UIRate> uiRate;

private:
    void Awake() override
    {
        btn->onClick.Add(this, [this] { uiRate->ChooseStars(id); });
    }
};

} // namespace liftora

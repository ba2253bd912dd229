#pragma once

#include "game/Engine.h"

namespace liftora {

/// A stack of bills on the register, holding up to three income ticks. A tap collects it.
class DollarDeposit : public Component {
public:
    static constexpr int Capacity = 3;
    // The row, in the register's own space.
    static constexpr float FirstX = -240;
    static constexpr float Spacing = 70;

    Ref<Button> claimDollarBtn;
    Ref<Image> smallDollarImage, normalDollarImage, bigDollarImage;
    Ref<Label> dollarTxt;

    int id = 0; ///< Its place on the register.
    bool isMax = false;
    int levelStack = 0; ///< Ticks held.
    double currentValue = 0;

    /// Makes it a deposit of the trainee's last tick.
    void InitData(int index);
    /// Adds `value`, for which `levelStack` has already been raised.
    void LoadData(int index, double value);
    /// Slides it to its place behind the deposit before it.
    void StartMove();
    /// Takes it out of play, for when it falls off the register.
    void Abandon();

private:
    void Awake() override { claimDollarBtn->onClick.Add(this, &DollarDeposit::OnClickClaimDollarBtn); }
    void OnClickClaimDollarBtn();
    Routine Slide(Vec3 target);

    Task slide;
};

} // namespace liftora

#pragma once

#include "game/Engine.h"

#include <functional>

namespace liftora {

class TutElement;

/// The look of a tip that points at a control: a frame and a hand on the control, and a bubble beside it. It stops no
/// touches, and shows only while the control can be reached and no newer tip is showing, so it can never trap the
/// player or lie over a popup.
class TipPointer : public Component {
public:
    /// Gives the control, or null while there is none.
    std::function<Object*()> findTarget;
    /// Optional: told of each control that the tip comes to point at.
    Callback<Object&> onTarget;

    Ref<TutElement> element; ///< Keeps the frame's holder on the control's middle.
    Ref<Object> look; ///< Holds the three parts below.
    Ref<Object> frame;
    Ref<Object> hand;
    Ref<Object> bubble; ///< Optional.
    /// Optional: a button inside the control that takes its taps for as long as the tip is on.
    Ref<Object> tipButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void TakeTurn(bool wantsToShow);
    void Arrange(Object& target);
    /// What the target and everything inside it draw, in the space of `look`.
    Box DrawnExtent(Object& target) const;

    static inline Ref<TipPointer> showing;

    double enabledAt = 0;
    float nextCheck = 0; ///< Seconds of real time.
    bool isSideDue = true; ///< The bubble's side is to be chosen again.
    bool isFlipped = false; ///< The bubble is on the other side of the control from the usual one.
};

} // namespace liftora

#pragma once

#include "game/Engine.h"

#include <optional>

namespace liftora {

/// Keeps the booster offers' flight clear of the trainee's head and hands. It watches where they go as the exercise
/// plays, and lays the path, `lane`, over the largest part of its own rectangle that they have kept out of lately, so
/// that an offer hides neither whatever the exercise, the shape of the screen or the banner.
class OfferLane : public Component {
public:
    /// A part of the trainee: a box about `center`, in the space of `bone`.
    struct Part {
        Ref<Object> bone;
        Vec3 center{0};
        Vec3 radii{0};
    };

    std::vector<Part> parts;
    /// Controls within this object's rectangle that an offer must not cover either, while they show.
    std::vector<Ref<Object>> keepOff;
    /// Placed within this object's rectangle: the span of the offer's centre. Its children are the path's points, at
    /// fractions of it.
    Ref<Object> lane;
    Vec2 offerSize{0}; ///< Canvas units.

    /// When the trainee has reached into the lane that an offer may be flying along, as when the exercise changes: the
    /// lane has moved, and an offer in flight should go on along it.
    Signal<> onMoved;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void BeginWindow();
    /// Adds the boxes of the parts, in this object's space, as the main camera shows them now, and of the controls.
    void Watch();
    /// Takes `seen` into what a part or a control has `reached`.
    void Widen(Box& reached, const Box& seen);
    /// What the offer must keep off, in this object's space, with room to spare: where the parts and the controls have
    /// been over the last `windows` windows.
    std::vector<Box> Obstacles(std::size_t windows);
    /// The rectangle clear of them all that gives the offer the longest way to go, if the offer fits anywhere.
    std::optional<Box> FreestPlace(const std::vector<Box>& obstacles) const;
    void Lay();

    /// Where each part, and then each control, has been over the last window and the one before it.
    std::array<std::vector<Box>, 2> reach;
    float windowLeft = 0; ///< Seconds of real time.
    Box laid; ///< What the lane was laid in, in this object's space.
    std::optional<Box> laidIn; ///< This object's rectangle when the lane was laid.
    bool isReachNew = true; ///< A part or a control has reached somewhere new since the lane was laid.
    bool isMoveToTell = false; ///< The lane's points reach their new places with the layout, after `LateUpdate`.
};

} // namespace liftora

#pragma once

#include "engine/world/Animator.h"
#include "game/Engine.h"

#include <functional>
#include <map>
#include <optional>

namespace liftora {

struct ExerciseData;

/// Lays the booster offers' flight across the screen, clear of the trainee's head and hands. It knows where they go in
/// every pose of what he does, before he moves, and lays the path, `lane`, through the part of its own rectangle that
/// they never reach, as far from side to side as that part goes, so that an offer hides neither whatever the exercise,
/// the build, the shape of the screen or the banner.
class OfferLane : public Component {
public:
    /// A part of the trainee: a box about `center`, in the space of `bone`.
    struct Part {
        Ref<Object> bone;
        Vec3 center{0};
        Vec3 radii{0};
    };
    /// The places of the parts' bones relative to the figure, a row in the order of `parts` for each pose.
    using Poses = std::vector<std::vector<Mat4>>;

    std::vector<Part> parts;
    /// What moves the parts: the state that it plays and the chosen exercise's are what he may do.
    Ref<Animator> figure;
    /// Every pose of a state of `figure`, at every build that the trainee may have. The scene, which knows his body,
    /// tells them.
    std::function<Poses(std::string_view state)> posesOf;
    /// Controls within this object's rectangle that an offer must not cover either, while they show.
    std::vector<Ref<Object>> keepOff;
    /// Placed over this object's rectangle. Its active children are the points of the path of the offer's centre; the
    /// lane adds what it needs.
    Ref<Object> lane;
    Vec2 offerSize{0}; ///< Canvas units.

    /// When the trainee or a control has reached into the path that an offer may be flying along, as when the exercise
    /// changes: the path has moved, and an offer in flight should take it up.
    Signal<> onMoved;

    /// How big the offer flies: less than whole where the trainee leaves it no room to cross half the screen.
    float OfferScale() const { return offerScale; }
    /// The path as it lies now, in world points; none until it has been laid where the trainee has come to rest, when
    /// `onMoved` tells.
    std::vector<Vec3> Path() const;
    /// The way for an offer at `from` to take up the lane as it now lies: on through the room that it is in where
    /// that reaches further across, else through the room that the lane keeps clear to the lane's nearest point and
    /// along the lane to its end. World points at an even spacing, `from` left out; none before the lane is laid.
    std::vector<Vec3> WayFrom(Vec3 from) const;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Layout() override { isPlaced = true; }
    void Choose(const ExerciseData& exercise);
    void BeginWindow();
    /// Brings the trainee's reach, in this object's space, up to date with his states, the camera and the screen. False
    /// when they are as they were.
    bool Foresee();
    /// Adds the boxes of the controls, in this object's space.
    void Watch();
    /// Takes `seen` into what a control has `reached`.
    void Widen(Box& reached, const Box& seen);
    /// What the offer must keep off, in this object's space, with room to spare: the trainee's reach, and where the
    /// controls have been over the last `windows` windows.
    std::vector<Box> Obstacles(std::size_t windows) const;
    /// Half the screen's width, in this object's space.
    float HalfScreen() const;
    /// Whether an offer whose centre follows `path` would cover any of `obstacles`.
    bool Meets(const std::vector<Vec2>& path, const std::vector<Box>& obstacles) const;
    void Lay();

    std::string chosen; ///< The state of the chosen exercise.
    std::map<std::string, Poses, std::less<>> known; ///< By state.
    std::vector<Box> foreseen; ///< Where the parts go in each state that he may be in, in this object's space.
    std::vector<std::string> foreseenStates;
    Mat4 foreseenFrom{0}; ///< The figure's place on the screen that `foreseen` was taken from.
    Vec2 foreseenScreen{0};

    /// Where each control has been over the last window and the one before it.
    std::array<std::vector<Box>, 2> reach;
    float windowLeft = 0; ///< Seconds of real time.
    std::vector<Vec2> laid; ///< The path's points, in this object's space.
    std::vector<Box> keptOff; ///< What the path keeps clear of.
    float offerScale = 1;
    std::optional<Box> laidIn; ///< This object's rectangle when the lane was laid.
    bool isReachNew = true; ///< The trainee or a control has reached somewhere new since the lane was laid.
    bool isMoveToTell = false; ///< The lane's points reach their new places with the layout, after `LateUpdate`.
    bool isPlaced = false; ///< The screen has been laid out.
    bool isSettled = false; ///< The lane has been laid where the trainee and the camera have come to rest.
};

} // namespace liftora

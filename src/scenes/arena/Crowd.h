#pragma once

#include "engine/world/Animator.h"
#include "engine/world/MeshRenderer.h"
#include "game/Engine.h"

namespace liftora {

/// Hundreds of spectators in four instanced meshes. A few unseen leaders are animated, and each spectator copies one.
class Crowd : public Component {
public:
    /// Seats a spectator at each transform, facing its -z.
    static Crowd& AddTo(Object& object, const std::vector<Mat4>& seats, const std::vector<Color>& shirts);

    std::vector<Ref<Animator>> Leaders() const;

private:
    struct Leader {
        Ref<Animator> animator;
        Ref<Object> body;
        std::array<Ref<Object>, 2> arms;
    };
    struct Spectator {
        Mat4 seat;
        int leader;
    };

    void LateUpdate() override;

    std::vector<Leader> leaders;
    std::vector<Spectator> spectators;
    Ref<MeshRenderer> bodies, heads, hair, arms;
};

} // namespace liftora

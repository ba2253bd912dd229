#pragma once

#include "scenes/figure/FigurePart.h"
#include "scenes/models/Shapes.h"

#include <span>

namespace liftora {

inline constexpr int MachineLevels = 5;

/// The model of one exercise's machine. Each piece is modelled in the space of the bone that carries it; bone n is the
/// n-th name that the machine catalog lists for the level object, and the first is always the root.
struct MachineModel {
    const char* name; ///< The exercise's id without its prefix.
    /// What this level adds to the ones below it.
    Shape (*level)(int level, Detail detail);
};

std::span<const MachineModel> MachineModels();

/// Fills `root` with the five level objects, "<name>_Lv0" and so on, whose bones are still to be bound.
void BuildMachine(Object& root, const MachineModel& model);

} // namespace liftora

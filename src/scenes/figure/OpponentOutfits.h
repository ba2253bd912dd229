#pragma once

#include "game/Engine.h"

namespace liftora {

class FigureModel;
class SkinManager;

/// Puts the opponents' outfits on a fighter: an `OutfitHelper` with five parts whose children are the variants, one
/// for each outfit, and hands the opponent's hair and clothes over to it from `skin`.
void AddOpponentOutfits(Object& root, const FigureModel& model, SkinManager& skin);

} // namespace liftora

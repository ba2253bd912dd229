#pragma once

#include "engine/world/MeshRenderer.h"
#include "game/Engine.h"
#include "game/data/assets/BossesAsset.h"

namespace liftora {

/// Dresses an opponent's model from a list of named outfits when a fight is being prepared.
class OutfitHelper : public Component {
public:
    /// The children of each are that part's variants, named after the outfits.
    Ref<Object> accessoryTf, bodyTf, hairTf, pantTf, shoeTf;
    std::vector<BossMaterialData> bosses; ///< At least five.

    /// Shows the children whose names contain `name`, in `mat` if there is one.
    static void SetActiveChildren(Object& parent, std::string_view name, const MaterialRef& mat = nullptr);
    void RandomModel();

private:
    void OnEnable() override;
    void Start() override;
    void DressNextOpponent();
    void Dress(const BossMaterialData& outfit);

    bool isDressed = false;
};

} // namespace liftora

#include "game/battle/fighters/OutfitHelper.h"

#include "game/data/save/DataManager.h"
#include "game/framework/state/GameStateManager.h"

namespace liftora {

void OutfitHelper::OnEnable()
{
    Subscribe(GameStateManager::OnStateChanged(), [this](GameState current, GameState, const std::any&) {
        if (current == GameState::Ready)
            DressNextOpponent();
    });
    // The battle scene is built after the state has become Ready.
    if (GameStateManager::CurrentState() == GameState::Ready)
        DressNextOpponent();
}

void OutfitHelper::Start()
{
    // After NEXT BATTLE the scene is built in the state that ended the last fight, not in Ready. A model that has not
    // been dressed shows every variant at once, so it is dressed all the same.
    if (!isDressed)
        DressNextOpponent();
}

void OutfitHelper::DressNextOpponent()
{
    const auto own = std::ranges::find_if(bosses, [](const BossMaterialData& outfit) {
        return outfit.name.find(DataManager::CurrentBossInfo()->name) != std::string::npos;
    });
    if (own != bosses.end())
        Dress(*own);
    else
        RandomModel();
}

void OutfitHelper::RandomModel()
{
    constexpr int CommonOutfits = 5;
    Dress(bosses.at(Random::Range(0, CommonOutfits)));
}

void OutfitHelper::Dress(const BossMaterialData& outfit)
{
    isDressed = true;
    for (const Ref<Object>& part : {accessoryTf, bodyTf, hairTf})
        SetActiveChildren(*part, outfit.name);
    for (const Ref<Object>& part : {pantTf, shoeTf})
        SetActiveChildren(*part, outfit.name, outfit.randomOutfit());
}

void OutfitHelper::SetActiveChildren(Object& parent, std::string_view name, const MaterialRef& mat)
{
    for (Object* child : parent.Children()) {
        const bool worn = child->Name().find(name) != std::string::npos;
        child->SetActive(worn);
        auto* renderer = child->Get<SkinnedMeshRenderer>();
        if (!worn || !mat || !renderer)
            continue;
        if (renderer->materials.empty())
            renderer->materials.emplace_back();
        renderer->materials.front() = mat;
    }
}

} // namespace liftora

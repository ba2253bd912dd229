/*
 * Builds the gym's object tree and registers it with the templates and popups it uses. BuildGym
 * creates the manager, then passes it to the Add functions, which store what they build in its
 * fields, so a step may rely only on fields that earlier steps have set. AddMainScreen returns the
 * screen that the customer panel and the hint hand need.
 */
#include "scenes/gym/GymScene.h"

#include "game/features/main/GameUIManager.h"
#include "game/features/main/HandSuggestClick.h"
#include "game/features/main/UIMainScreen.h"
#include "game/framework/audio/MusicManager.h"
#include "game/framework/flow/LoadGameContent.h"
#include "game/framework/flow/SceneController.h"
#include "scenes/equipment/EquipmentPopups.h"
#include "scenes/features/Features.h"
#include "scenes/kit/Kit.h"
#include "scenes/room/LivingGym.h"
#include "scenes/start/StartScenes.h"

namespace liftora {

namespace {

void BuildGym(Object& root)
{
    // First, so that it has set the state before anything else starts.
    Object& managers = root.AddChild("GameUIManager");
    auto& manager = managers.Add<GameUIManager>();
    managers.Add<LoadGameContent>();
    managers.Add<MusicManager>().defaultClip = AudioClip::Load("Music/gym");

    manager.safeArea = kit::Screen(root);
    Object& safeArea = manager.safeArea->Owner();
    UIMainScreen& screen = AddMainScreen(manager, safeArea);
    // Must follow AddMainScreen: it dereferences manager.mainScreen to find the OfferLane below
    // it.
    AddGymWorld(manager, root);
    AddWallet(manager, root, safeArea);
    AddCustomerPanel(screen, safeArea);
    AddFeatures(manager);
    AddLoadingPanel(root);

    managers.Add<HandSuggestClick>().handTut
        = kit::Hidden(kit::TappingHand(screen.Owner(), "handTut", kit::Center(110, 90, 0, 0)));
}

} // namespace

void RegisterGym()
{
    Scenes::Register(AllSceneName::Gym, BuildGym);
    // Registering only stores builders under names; BuildGym itself isn't called here.
    RegisterExerciseRow();
    RegisterCustomerRow();
    RegisterMoneyTemplates();
    RegisterGymPopups();
    RegisterEquipmentPopups();
    RegisterTreasurePopups();
    RegisterTrainers();
}

} // namespace liftora

/*
 * Takes the player from the gym to the battle scene by running one routine on the registered
 * instance, and supplies the panel's tips and the download error popup. The routine puts up the
 * loading panel, steps its bar a little, then announces the stage through the game state, saves,
 * and loads the scene.
 */
#include "game/framework/flow/LoadGameContent.h"

#include "game/data/save/DataManager.h"
#include "game/framework/audio/MusicManager.h"
#include "game/framework/events/Messages.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/PopupMes.h"
#include "game/framework/ui/UILoadGame.h"
#include "game/framework/util/LocalizedManager.h"

namespace liftora {
namespace {

std::string ErrorText(LoadGameContent::DownloadStatus status)
{
    using enum LoadGameContent::DownloadStatus;
    switch (status) {
    case FirstTime:
        return LocalizedManager::Key("base_DownloadFirstTime");
    case TimeOut:
        return LocalizedManager::Key("base_DownloadTimeOut");
    case NoInternet:
        return LocalizedManager::Key("base_PleaseCheckYourInternetConnection");
    case Failed:
        break;
    }
    // `Failed` breaks out of the switch to reach this general text, as would a value outside the
    // enumeration.
    return LocalizedManager::Key("base_SomethingWrongs") + "\n ERROR #Failed";
}

} // namespace

void LoadGameContent::PrepairDataToPlay()
{
    instance->StartRoutine(Prepare());
}

Routine LoadGameContent::Prepare()
{
    constexpr float ShownProgress = 0.1f;

    GameStateManager::Init();
    UILoadGame::Init(true);
    const std::string status = LocalizedManager::Key("base_Loading") + LocalizedManager::Key("base_PleaseWait");
    // One step a frame, until the bar reaches a tenth; a bar already there skips the wait.
    while (*UILoadGame::currentProcess < ShownProgress) {
        UILoadGame::Process(0, 1, UILoadGame::OneStep, status);
        co_await NextFrame();
    }
    MusicManager::StopMusic();
    // The stage is read only after the wait, so it must stay set until then, not just at the call.
    // `enemyTotal` keeps its default of 0.
    GameStateManager::Ready(MessageGSReady{DataManager::CurrentStage()->index});
    tween::KillAll();
    DataManager::SaveGameData();
    Scenes::Load(AllSceneName::Battle);
}

std::string_view LoadGameContent::RandomTip()
{
    static constexpr std::array<std::string_view, 3> tips{
        "[TIP] Sneaky Sneaky!!!", "[TIP] Be careful, you're mine!!!", "[TIP] Impostor is coming!!!"};
    return Random::Pick(tips);
}

void LoadGameContent::ShowError(DownloadStatus status)
{
    PopupMes::Show("Oops...!", ErrorText(status), "Ok", nullptr, "Cancel");
}

} // namespace liftora

/*
 * Runs the splash screen from the loading of the save to the choice of the first real scene. One
 * routine does it in sequence: it waits for the save, fills in what the save lacks, runs the bar
 * for a fixed time, then finishes and moves on. The bar measures time, not loading, and starts
 * only once the user data exists.
 */
#include "game/framework/flow/LoadingScene.h"

#include "game/data/save/DataManager.h"
#include "game/features/offers/ThemeManager.h"
#include "game/features/story/StoryTellingManager.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/PopupMes.h"
#include "game/gym/upgrades/UiOffline.h"
#include "game/services/ads/AdsOpenManager.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {
namespace {

constexpr const char* KEY_FIRST_INS = "FIRST_INS_C";
/// Not 0 once a launch has reached the end of loading.
constexpr Stored<int> HasLaunched{KEY_FIRST_INS};

} // namespace

void LoadingScene::Awake()
{
    Instance = this;
    splashScreen->Show();
    *isDoneLoading = false;
    // Before anything stored with the save replaces the time that it was last written.
    Subscribe(DataManager::OnLoaded(), [](auto&) { OweTimeAway(); });
}

void LoadingScene::Start()
{
    *SceneHelper::doneLoadScene = false;
    DressSplashForTheme(imgSplash, imgCharSplash);
    StartRoutine(Load());
}

Routine LoadingScene::Load()
{
    co_await DataManager::DoLoad();
    while (!DataManager::UserData())
        co_await NextFrame();

    // A save with no current rank gets the first one, so the rank list must not be empty.
    if (RankAsset& ranks = DataManager::RankAsset(); !ranks.Current())
        ranks.SetCurrent(&ranks.At(0));
    DataManager::ExercisesAsset().CalculateListTotalTimeUpgradeLevel();

    co_await FillBar();
    Finish();
}

Routine LoadingScene::FillBar()
{
    bool isPastHalf = false;
    // With 2.5 seconds, step 1 is logged in the first frame past 1.25. A long frame that jumps
    // from 0.4 to full still logs it, because the check follows the fill; a wait of 0 skips the
    // loop and the step.
    for (float counter = 0; counter < waitTimeForLoadAd;) {
        co_await EndOfFrame();
        counter += Time::Delta();
        loadingFill->fillAmount = std::min(counter / waitTimeForLoadAd, 1.0f);
        if (loadingFill->fillAmount > 0.5f && !std::exchange(isPastHalf, true))
            FirebaseManager::LogEventStepFtue(1);
    }
}

void LoadingScene::Finish()
{
    FirebaseManager::LogEventStepFtue(2);
    splashScreen->Hide();
    *isDoneLoading = true;
    // Must be read before the flag is set below, or the very first launch would count as a later
    // one and could show the ad.
    if (FirebaseManager::live->isShowColdStart_OpenAds && HasLaunched() != 0)
        AdsOpenManager::instance->ShowOpenAds("Open_Game");
    HasLaunched.Set(1);
    if (DataManager::TakeUnreadableNotice())
        PopupMes::Show("Oops...!", "Your saved game could not be read. A copy was kept, and a new game begins.", "Ok");
    OpenNextScene();
}

void LoadingScene::OpenNextScene() const
{
    using Story = FirebaseManager::StoryTellingConfig;

    // The first match wins: the quick test beats both stories, and the opening fight beats the
    // comic when both are on.
    if (isQuickTest) {
        Scenes::Load(AllSceneName::Gym);
    } else if (*DataManager::isFirstStoryTelling && Story::isOnStrongBeggining()) {
        GameStateManager::Ready();
        FirebaseManager::LogUserStoryStep(StoryTellingManager::startStrongBeginning);
        Scenes::Load(AllSceneName::OpeningFight);
    } else if (*DataManager::isFirstStoryTelling && Story::isOnComic()) {
        Scenes::Load(AllSceneName::Comic);
    } else {
        // Reached by returning players, and by new ones when neither story is on.
        FirebaseManager::LogUserStoryStep(StoryTellingManager::endStoryTelling);
        GameStateManager::Idle();
        Scenes::Load(AllSceneName::Gym);
    }
}

} // namespace liftora

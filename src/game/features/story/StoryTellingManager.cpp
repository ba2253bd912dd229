/*
 * Runs a comic from a fade out of black to the gym. FadeIn brings up the first page through
 * ShowStory, which replaces the page object and starts PlayPage; that routine reveals the frames
 * in turn and, at its end, offers either a page turn or the ending buttons. _pageCount, the page's
 * index from 0, is what the buttons change, and it must be set before ShowStory or CreatePage
 * reads it.
 */
#include "game/features/story/StoryTellingManager.h"

#include "game/data/assets/Catalogs.h"
#include "game/features/story/PageStory.h"
#include "game/framework/audio/MusicManager.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/ui/SafeArea.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {
namespace {

constexpr float FadeSpeed = 0.5f; ///< Alpha a second of game time.
// The fade from alpha 1 takes 2 seconds, and the first page comes up after about 1.4 of them.
constexpr float FirstPageAtAlpha = 0.3f;
constexpr float PageLeadIn = 1; ///< Seconds of real time.

void ReportStep(float step)
{
    if (!*StoryTellingManager::isWatchAgain)
        FirebaseManager::LogUserStoryStep(step);
}

} // namespace

void StoryTellingManager::Awake()
{
    const StoryTellingData& storyTellingData = Catalogs::Get().story;
    const StoryData* story = storyTellingData.GetStoryDataByType(storyType);
    if (!story)
        throw std::out_of_range(fmt::format("There is no story of type {}", int(storyType)));
    _storyData = *story;

    tapBtn->onClick.Add(this, &StoryTellingManager::OnClickTabBtn);
    startGameBtn->onClick.Add(this, &StoryTellingManager::OnClickStartBtn);
    skipBtn->onClick.Add(this, &StoryTellingManager::OnClickSkipBtn);
    watchAgainBtn->onClick.Add(this, &StoryTellingManager::OnClickWatchAgainBtn);
}

void StoryTellingManager::Start()
{
    // The gym leaves time running as fast as its trainee.
    Time::SetScale(1);
    MusicManager::StopMusic();
    SafeArea::Current->CheckBannerAdsConer();
    FitPage();
    StartRoutine(FadeIn());
    // No page is up yet, and a tap would raise _pageCount and pass over the first one.
    tapBtn->interactable = false;
}

void StoryTellingManager::FitPage()
{
    // The smaller ratio keeps the whole page inside: a parent of 1080 x 1920 around a page of 900
    // x 1200 gives 1.2 and 1.6, so the scale is 1.2.
    const Vec2 fit = storyPos->Rect().ParentBounds().size / storyPos->Rect().Size();
    storyPos->SetLocalScale(std::min(fit.x, fit.y));
}

Routine StoryTellingManager::FadeIn()
{
    fadeImg->color = colors::Black;
    while (fadeImg->color.a > 0) {
        co_await NextFrame();
        fadeImg->color.a = std::max(fadeImg->color.a - FadeSpeed * Time::Delta(), 0.0f);
        if (!_pageStory && fadeImg->color.a <= FirstPageAtAlpha)
            ShowStory();
    }
}

void StoryTellingManager::ShowStory()
{
    // The old routine reads its frames through _pageStory, so it has to end before that page is
    // replaced.
    pageRoutine.Stop();
    CreatePage();
    pageRoutine = StartRoutine(PlayPage());
}

void StoryTellingManager::CreatePage()
{
    if (_pageStory)
        _pageStory->Owner().Destroy();
    const Template page(PagePath(_storyData.storyType, _storyData.listPagePath.at(_pageCount)));
    _pageStory = page.Create<PageStory>(*storyPos);
}

Routine StoryTellingManager::PlayPage()
{
    co_await RealSeconds(PageLeadIn);
    for (std::size_t frame = 0; frame < _pageStory->listFrame.size(); ++frame) {
        // The third frame of the second page reports 2.02.
        ReportStep(float(_pageCount + 1) + float(frame) / 100);
        _pageStory->listFrame[frame]->SetActive(true);
        // delayTime needs an entry for each frame, the last one's being the wait before the
        // buttons appear; at() throws if one is missing.
        co_await RealSeconds(_pageStory->delayTime.at(frame));
    }
    if (_pageCount < LastPage()) {
        OfferPageTurn(true);
    } else {
        SoundManager::Play("Gong 1");
        OfferEnding(true);
    }
}

void StoryTellingManager::OfferPageTurn(bool offered)
{
    tapBtn->interactable = offered;
    tapTxt->SetActive(offered);
}

void StoryTellingManager::OfferEnding(bool offered)
{
    startGameBtn->SetActive(offered);
    watchAgainBtn->SetActive(offered);
    skipBtn->SetActive(!offered);
    OfferPageTurn(false);
}

void StoryTellingManager::OnClickTabBtn()
{
    if (_pageCount >= LastPage())
        return;
    ++_pageCount;
    SoundManager::Play("Book page flip 2");
    ShowStory();
    // PlayPage gives the tap back once the new page has played through.
    OfferPageTurn(false);
}

void StoryTellingManager::OnClickStartBtn()
{
    Scenes::Load(AllSceneName::Gym);
}

void StoryTellingManager::OnClickSkipBtn()
{
    GameTracking::LogEvent("SkipStory");
    // During the fade, before the first page, there is neither a routine to stop nor a page to
    // complete.
    if (!pageRoutine)
        return;
    pageRoutine.Stop();
    if (_pageCount < LastPage()) {
        _pageCount = LastPage();
        CreatePage();
    }
    for (const Ref<Object>& frame : _pageStory->listFrame)
        frame->SetActive(true);
    ReportStep(endStoryTelling);
    OfferEnding(true);
}

void StoryTellingManager::OnClickWatchAgainBtn()
{
    GameTracking::LogEvent("WatchAgainStory");
    *isWatchAgain = true;
    _pageCount = 0;
    ShowStory();
    OfferEnding(false);
}

} // namespace liftora

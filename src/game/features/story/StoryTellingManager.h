#pragma once

#include "game/Engine.h"
#include "game/data/assets/StoryTellingData.h"

namespace liftora {

class PageStory;

/// Plays a comic: each page's frames appear one by one, a tap turns the page, and the last page leads to the gym.
class StoryTellingManager : public Component {
public:
    // Story steps for analytics. A frame's is its page's number, from 1, plus a hundredth of its position.
    static constexpr float startStrongBeginning = 0.01f;
    static constexpr float endStrongBeginning = 0.02f;
    static constexpr float endStoryTelling = 3.05f;

    /// Once it is set, no more story steps are reported in this run.
    static inline PerRun<bool> isWatchAgain;

    StoryType storyType = StoryType::FirstOpenStory;
    Ref<Object> storyPos; ///< Holds the page, and is scaled to fit the screen.
    Ref<Button> tapBtn, startGameBtn, skipBtn, watchAgainBtn;
    Ref<Object> tapTxt;
    Ref<Image> fadeImg;

    /// Plays the current page from its start.
    void ShowStory();

private:
    void Awake() override;
    void Start() override;
    void Layout() override { FitPage(); }
    void FitPage();
    Routine FadeIn();
    Routine PlayPage();
    void CreatePage();
    int LastPage() const { return int(_storyData.listPagePath.size()) - 1; }
    void OfferPageTurn(bool offered);
    void OfferEnding(bool offered);
    void OnClickTabBtn();
    void OnClickStartBtn();
    void OnClickSkipBtn();
    void OnClickWatchAgainBtn();

    StoryData _storyData;
    Ref<PageStory> _pageStory;
    int _pageCount = 0;
    Task pageRoutine;
};

} // namespace liftora

/*
 * Plays the game's own ads through the mediation interface and reports them as a real ad network
 * would. Load marks a unit as loaded, Show uses that up and puts a card on the screen, and Close
 * takes the card away and tells of the reward and the end. Most notices go through Soon, a timer
 * of no length, so a listener is not called in the middle of the request that caused it. At most
 * one full-screen card and one banner exist at a time.
 */
#include "providers/ads/HouseAds.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Timer.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace liftora {

using namespace engine;

namespace {

AdInfo Describe(AdFormat format, const std::string& adUnit, const std::string& placement = {})
{
    // The format's number is the index, so the names must stand in the order of AdFormat's values,
    // and a new format needs a name here.
    static constexpr const char* Names[] = {"INTER", "REWARDED", "BANNER", "APPOPEN"};
    return {adUnit, Names[int(format)], "house", placement};
}

/// Counts down on a full-screen card, through its children "countdown" and "progress".
class AdCountdown final : public Component {
public:
    explicit AdCountdown(bool isRewarded)
        : isRewarded(isRewarded)
    {
    }

    bool HasEnded() const { return secondsLeft <= 0; }

private:
    void Awake() override
    {
        countdown = Owner().Find("countdown")->Get<Label>();
        progress = Owner().Find("progress")->Get<Image>();
        Show();
    }

    void Update() override
    {
        // The game's clocks stand still beneath the ad, so it keeps time by the screen's. Time in the background is not
        // time watched.
        secondsLeft -= std::min(Time::ScreenDelta(), Time::LongestDelta);
        Show();
    }

    void Show()
    {
        // With 2 of the 5 seconds left the bar is at 1 - 2/5 = 0.6. The last step can take
        // secondsLeft below zero, which the clamp keeps from overfilling the bar. The text rounds
        // up, so 4.2 seconds read as 5 and the count does not show 0 before the end.
        progress->fillAmount = Clamp01(float(1 - secondsLeft / HouseAds::RewardSeconds));
        if (HasEnded())
            countdown->SetText(isRewarded ? "Reward earned! Close to collect it" : "Thanks for watching!");
        else
            countdown->SetText(fmt::format("{} in {}", isRewarded ? "Reward" : "Ends", std::ceil(secondsLeft)));
    }

    Ref<Label> countdown;
    Ref<Image> progress;
    double secondsLeft = HouseAds::RewardSeconds;
    bool isRewarded;
};

} // namespace

// The key, the user and the consent play no part here. Loads fail until the delayed step has set
// isInitialized.
void HouseAds::Initialize(const std::string&, const std::string&, bool)
{
    Soon([this] {
        isInitialized = true;
        initialized();
    });
}

void HouseAds::Load(AdFormat format, const std::string& adUnit)
{
    Soon([=, this] {
        // Judged when the timer fires and not when Load is called, so a change of the connection
        // in between counts.
        if (failsToLoad || !isInitialized || adUnit.empty() || !ThisDevice().isOnline) {
            On(format).loadFailed(Describe(format, adUnit));
        } else {
            // One unit is kept for each format: loading a second one replaces the first, which is
            // then no longer ready.
            loadedUnits[format] = adUnit;
            On(format).loaded(Describe(format, adUnit));
        }
    });
}

bool HouseAds::IsReady(AdFormat format, const std::string& adUnit) const
{
    const auto loaded = loadedUnits.find(format);
    return loaded != loadedUnits.end() && loaded->second == adUnit;
}

void HouseAds::Show(AdFormat format, const std::string& adUnit, const std::string& placement)
{
    // Must be worked out before the erase below, which makes IsReady false.
    const bool canShow = IsReady(format, adUnit) && !failsToDisplay && !card;
    const AdInfo info = Describe(format, adUnit, placement);
    // A load is used up even when the ad cannot be shown, so each attempt needs a new Load.
    loadedUnits.erase(format);
    if (!canShow) {
        Soon([=, this] { On(format).displayFailed(info); });
        return;
    }
    shown = info;
    Display(format);
    // Kept as a task, unlike the notices sent by Soon, so that Close can stop it and give the
    // notice itself.
    displayNotice = StartTimer(0, {this, [=, this] { TellDisplayed(format, info); }});
}

void HouseAds::TellDisplayed(AdFormat format, const AdInfo& info)
{
    On(format).displayed(info);
    On(format).revenuePaid(info);
}

void HouseAds::Display(AdFormat format)
{
    card = Template("Ads/FullScreen").Create();
    card->SetName("Ad");
    card->KeepAcrossScenes();
    // Input and the game are held for as long as the card is active, which is why Close
    // deactivates it before anything else.
    Input::CaptureWhileActive(*card);
    Application::Current().HoldWhileActive(*card);

    auto& countdown = card->Add<AdCountdown>(format == AdFormat::Rewarded);
    // The button works from the start. Whether the ad was watched to the end is read at the click,
    // and closing early forfeits the reward.
    card->Find("closeBtn")->Require<Button>().onClick.Add(&countdown, [this, format, &countdown] {
        Close(format, countdown.HasEnded());
    });
    card->Find("poster")->Require<Button>().onClick.Add(this, [this, format] { On(format).clicked(shown); });
}

void HouseAds::Close(AdFormat format, bool watchedToTheEnd)
{
    // Off the screen before anyone is told, since a reward may ask for the next ad at once.
    const AdInfo info = shown;
    // The copy in info outlives this ad's turn: a listener below may show another ad, which
    // overwrites shown.
    card->SetActive(false);
    // Emptying card first lets a listener call Show at once, as Show refuses while a card is set.
    std::exchange(card, nullptr)->Destroy();
    // The game stood still while the ad showed, and with it the notice that it had shown; it comes first.
    if (displayNotice) {
        // Stopped so that the listeners do not hear of the display twice.
        displayNotice.Stop();
        TellDisplayed(format, info);
    }
    if (format == AdFormat::Rewarded && watchedToTheEnd)
        Guard("ad reward", [&] { On(format).rewardReceived(info); });
    // Comes last, after any reward, so a listener knows by now whether one was earned.
    On(format).hidden(info);
}

void HouseAds::ShowBanner(const std::string& adUnit, Color background)
{
    // While a banner stands, further calls do nothing, even with another unit or background.
    if (banner)
        return;
    const AdInfo info = Describe(AdFormat::Banner, adUnit);
    if (failsToLoad || !ThisDevice().isOnline) {
        Soon([=, this] { On(AdFormat::Banner).loadFailed(info); });
        return;
    }
    banner = Template("Ads/Banner").Create();
    banner->KeepAcrossScenes();
    banner->Find("background")->Require<Image>().color = background;
    Soon([=, this] {
        On(AdFormat::Banner).loaded(info);
        On(AdFormat::Banner).revenuePaid(info);
    });
}

void HouseAds::DestroyBanner()
{
    // The member is cleared along with the banner, so ShowBanner can make a new one, and a call
    // without a banner does nothing.
    if (const Ref<Object> last = std::exchange(banner, nullptr))
        last->Destroy();
}

void HouseAds::Soon(std::function<void()> notify)
{
    StartTimer(0, {this, std::move(notify)});
}

} // namespace liftora

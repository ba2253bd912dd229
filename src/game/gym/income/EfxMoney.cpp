/*
 * Flies one pooled text from a start to an end point, fades it and gives it back to the pool.
 * DoClaimDollar sets everything anew, because the object may have flown before, and books the
 * payment with CoinManager for the moment of arrival.
 */
#include "game/gym/income/EfxMoney.h"

#include "game/framework/audio/SoundManager.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CoinManager.h"

#include <algorithm>

namespace liftora {

namespace {

// Seconds of real time.
constexpr float ShortestFlight = 0.8f;
constexpr float LongestFlight = 2;
constexpr float FadeTime = 0.2f;

} // namespace

void EfxMoney::DoClaimDollar(double money, Vec3 startPos, Vec3 endPos, bool isAddDollar, CoinPosition coinPos)
{
    // Tweens left from an earlier flight would go on moving and fading the reused text.
    tween::Kill(Owner());
    txtMoney->SetText("+" + Util::Convert(money));
    Owner().SetPosition(startPos);

    // At 1 second for each unit, a distance of 1.5 takes 1.5 seconds, 0.3 is raised to 0.8 and 10
    // is cut to 2.
    const float duration = std::clamp(glm::distance(startPos, endPos) * timeMove, ShortestFlight, LongestFlight);
    // The cast matters: as integers, 150 / 255 would be 0 instead of about 0.59.
    const Color outline = colors::Black.WithAlpha(float(alphaOutline) / 255);
    const auto fade = [this, outline](float progress) {
        txtMoney->color = Lerp(colors::White, colors::Clear, progress);
        txtMoney->outlineColor = Lerp(outline, colors::Clear, progress);
    };
    // The fade below starts late, so the full colours must be restored now, or the text would set
    // out as faded as its last flight left it.
    fade(0);
    tween::Value(Owner(), 0, 1, FadeTime, fade).Delay(duration - FadeTime / 2).RealTime();
    tween::Move(Owner(), endPos, duration).Eased(Ease::InCubic).RealTime();

    if (isAddDollar)
        CoinManager::AddAfter(duration, money, coinPos);
    AfterReal(duration, &EfxMoney::Arrive);
}

void EfxMoney::Arrive()
{
    SoundManager::Play("sfxCollectMoney");
    // The fade is still running at this point and must not go on acting on a text that is back in
    // the pool.
    tween::Kill(Owner());
    Pool::Recycle(Owner());
}

} // namespace liftora

/*
 * Applies one of four quality tiers as the device's resolution scale and signals each change. At
 * start a stored choice wins; without one, the tiers are tried from the best down against the
 * device's memory. Slider moves go through ValueChanged, which applies the value, updates the
 * status label and stores the choice.
 */
#include "game/framework/util/QualityManager.h"

#include "engine/device/Device.h"
#include "game/framework/ui/UISlider.h"
#include "game/framework/util/LocalizedManager.h"
#include "game/framework/util/Stored.h"

namespace liftora {
namespace {

struct Need {
    int systemMb;
    int graphicsMb;
};

/// What a quality is called, what it does and what it takes.
struct Tier {
    std::string_view name;
    float resolutionScale;
    Need onAndroid;
    Need elsewhere;
};

constexpr std::array<Tier, 4> Tiers{{
    {"Low", 0.85f, {0, 0}, {0, 0}},
    {"Normal", 0.9f, {1024, 512}, {512, 128}},
    {"High", 0.95f, {2048, 768}, {1024, 256}},
    {"Ultra", 1, {3072, 1024}, {2048, 512}},
}};
constexpr int Best = int(Quality::Ultra);

constexpr Stored<int> Chosen{"GraphicManager", -1};
PerRun<Quality> quality{Quality::Unknown};

} // namespace

Quality QualityManager::CurrentQuality()
{
    return *quality;
}

int QualityManager::QualityInt()
{
    return std::clamp(int(*quality), 0, Best);
}

void QualityManager::SetQuality(Quality value)
{
    // The new value is in place before listeners run, and setting the same value again tells
    // nobody.
    if (std::exchange(*quality, value) == value)
        return;
    // QualityInt clamps the value just stored, so the two differ exactly when it is no tier; such
    // a value gets the scale of High.
    const bool isTier = int(value) == QualityInt();
    ThisDevice().resolutionScale = Tiers[std::size_t(isTier ? value : Quality::High)].resolutionScale;
    (*OnQualityChanged)(value);
}

void QualityManager::Start()
{
    if (Chosen() >= 0)
        SetQuality(Quality(std::min(Chosen(), Best)));
    else
        AutoCheckQuality();
    if (!graphicSlider)
        return;
    graphicSlider->OnChangedAction(Bind<float>(&QualityManager::ValueChanged));
    graphicSlider->SetValue(float(QualityInt()));
    UpdateStatus();
}

void QualityManager::AutoCheckQuality()
{
    const Device& device = ThisDevice();
    const auto affords = [&device](const Tier& tier) {
        const Need& need = device.platform == Platform::Android ? tier.onAndroid : tier.elsewhere;
        return device.systemMemoryMb >= need.systemMb && device.graphicsMemoryMb >= need.graphicsMb;
    };
    int level = Best;
    // An Android device with 3000 MB of system and 800 MB of graphics memory fails Ultra's 3072
    // and stops at High, level 2.
    while (level > 0 && !affords(Tiers[level]))
        --level;
    SetQuality(Quality(level));
}

void QualityManager::ValueChanged(float value)
{
    SetQuality(Quality(SaturateToInt(value)));
    UpdateStatus();
    // The clamped number is stored, so -1, which means no choice, is never written here.
    Chosen.Set(QualityInt());
}

void QualityManager::UpdateStatus()
{
    if (!qualityStatus)
        return;
    if (LocalizedManager::HasTable())
        qualityStatus->SetKey(fmt::format("base_Quality_{}", QualityInt()));
    else
        qualityStatus->SetText(Tiers[QualityInt()].name);
}

void QualityManager::Reset()
{
    graphicSlider->SetWholeNumbers(true);
    graphicSlider->SetMinValue(0);
    graphicSlider->SetMaxValue(Best);
    graphicSlider->SetValue(Best);
}

} // namespace liftora

/*
 * Stores which themes are selected and owned, and passes the selected one on to the registered
 * components. A listener hears the current theme as it registers, so it may do so before or after
 * `Start`; later changes go through `ChangeTheme`, which stores the theme before `UpdateTheme`
 * reads it back. An endless routine begun in `Start` slides the two VIP buttons.
 */
#include "game/features/offers/ThemeManager.h"

#include <algorithm>

namespace liftora {
namespace {

PerRun<std::vector<Ref<Component>>> ListThemeElement;

std::string OwnedKey(SpecialThemeType type)
{
    // The key ends in the enum's number, so renumbering `SpecialThemeType` would tie saved
    // ownership to another theme.
    return fmt::format("KEY_CHECK_EQUIPPED_THEME{}", int(type));
}

} // namespace

bool ThemeManager::IsEquipTheme(SpecialThemeType type)
{
    return Prefs().GetInt(OwnedKey(type)) != 0;
}

void ThemeManager::PurchaseTheme(SpecialThemeType type)
{
    Prefs().SetInt(OwnedKey(type), 1);
    Prefs().Flush();
}

std::string ThemeManager::ConvertTime(int second)
{
    // Negative time counts as zero. 93784 seconds give "01d 02h 03m", dropping the 4 seconds; 3723
    // give "01h 02m 03s".
    const TimeSpan span = TimeSpan::FromSeconds(std::max(second, 0));
    if (span.Days() > 0)
        return fmt::format("{:02}d {:02}h {:02}m", span.Days(), span.Hours(), span.Minutes());
    return fmt::format("{:02}h {:02}m {:02}s", span.Hours(), span.Minutes(), span.Seconds());
}

void ThemeManager::Add(Component& component, IThemeListener& listener)
{
    // Entries whose component is gone are dropped here, so the list does not grow with dead
    // references.
    std::erase_if(*ListThemeElement, [](const Ref<Component>& listed) { return !listed; });
    if (std::ranges::count(*ListThemeElement, Ref<Component>(component)) > 0)
        return;
    ListThemeElement->push_back(component);
    listener.OnThemeChange(themeType());
}

void ThemeManager::RemoveElement(Component& listener)
{
    std::erase(*ListThemeElement, Ref<Component>(listener));
}

void ThemeManager::Start()
{
    ChangeTheme(themeType());
    StartRoutine(SlideVipButtons());
}

void ThemeManager::ChangeTheme(SpecialThemeType type)
{
    themeType.SetUnflushed(type);
    UpdateTheme();
}

void ThemeManager::UpdateTheme()
{
    const bool isNoel = themeType() == SpecialThemeType::Theme_Noel;
    btnTheme->Owner().Require<Image>().SetSprite(isNoel ? offNoelSp : onNoelSp);
    particelBTTheme->SetActive(!isNoel);
    btnChangeTheme->SetActive(IsEquipTheme(SpecialThemeType::Theme_Noel));
    // Walks a copy, because a listener may add or remove elements while it handles the change,
    // which would invalidate iterators into the live list.
    for (const Ref<Component>& element : std::vector(*ListThemeElement)) {
        if (element)
            dynamic_cast<IThemeListener&>(*element).OnThemeChange(themeType());
    }
}

Routine ThemeManager::SlideVipButtons()
{
    constexpr float OutOfView = 130;
    constexpr float SlideTime = 2; ///< Real time, as is the rest.
    constexpr float RestTime = 3;

    float from = 0;
    float to = OutOfView;
    for (float progress = 0;;) {
        co_await EndOfFrame();
        // The cap at 1 makes the last step land on the end position, which the comparisons with 0
        // below depend on.
        progress = std::min(progress + Time::RealDelta() / SlideTime, 1.0f);
        vipBtn2->Owner().SetLocalPosition({Lerp(from, to, progress), 0, 0});
        vipBtn->Owner().SetLocalPosition({Lerp(to, from, progress), 0, 0});
        // Only a button that is wholly in its place takes a tap.
        vipBtn2->interactable = vipBtn2->Owner().LocalPosition().x == 0;
        vipBtn->interactable = vipBtn->Owner().LocalPosition().x == 0;

        const Object& inView = (to == 0 ? vipBtn2 : vipBtn)->Owner();
        const Object& waiting = (to == 0 ? vipBtn : vipBtn2)->Owner();
        // While the button in view is the only active one, the slide stays finished at progress 1.
        // It moves on in the first frame in which that no longer holds.
        if (progress < 1 || (inView.IsActiveSelf() && !waiting.IsActiveSelf()))
            continue;
        // Swapping the ends as progress returns to 0 leaves both buttons in place: one that
        // arrived at 130 starts its next slide from 130.
        std::swap(from, to);
        progress = 0;
        co_await RealSeconds(RestTime);
    }
}

void DressSplashForTheme(Ref<Image> background, Ref<Image> character)
{
    if (ThemeManager::themeType() != SpecialThemeType::Theme_Noel)
        return;
    if (background)
        background->SetSprite("loading_bg_noel");
    if (character)
        character->SetSprite("char_noel");
}

} // namespace liftora

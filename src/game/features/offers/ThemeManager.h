#pragma once

#include "game/Engine.h"
#include "game/framework/util/Stored.h"

#include <string>
#include <vector>

namespace liftora {

enum class SpecialThemeType { Theme_Default, Theme_Noel };

/// A component that restyles itself with the seasonal theme.
class IThemeListener {
public:
    virtual ~IThemeListener() = default;

    virtual void OnThemeChange(SpecialThemeType type) = 0;
};

/// The gym's seasonal look: which theme is selected and owned, its buttons on the main screen, and the listeners that
/// follow it. It also slides the two VIP buttons, which take turns in one slot.
class ThemeManager : public Component {
public:
    static inline Ref<ThemeManager> Instance;

    Ref<Button> btnTheme; ///< Opens the seasonal sale.
    Ref<Button> vipBtn;
    Ref<Button> vipBtn2;
    Sprite offNoelSp; ///< For `btnTheme` while the Noel theme is selected.
    Sprite onNoelSp;
    Ref<Object> particelBTTheme;
    Ref<Object> btnChangeTheme;

    /// The selected theme. It is written without a flush.
    static constexpr Stored<SpecialThemeType> themeType{"KEY_SAVE_SELECTED_THEME"};
    /// Whether the theme is owned.
    static bool IsEquipTheme(SpecialThemeType type);
    static void PurchaseTheme(SpecialThemeType type);
    /// "02d 03h 04m", or below a day "03h 04m 05s".
    static std::string ConvertTime(int second);

    /// Tells `listener`, a component, the theme now and at each change. A second call does nothing.
    template <class Listener>
    static void AddElement(Listener& listener)
    {
        Add(listener, listener);
    }
    static void RemoveElement(Component& listener);

    void ChangeTheme(SpecialThemeType type);

private:
    static void Add(Component& component, IThemeListener& listener);

    void Awake() override { Instance = this; }
    void Start() override;
    void UpdateTheme();
    Routine SlideVipButtons();
};

/// Gives a loading picture its Noel sprites while that theme is selected. Either image may be missing.
void DressSplashForTheme(Ref<Image> background, Ref<Image> character);

} // namespace liftora

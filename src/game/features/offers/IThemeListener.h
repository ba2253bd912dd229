#pragma once

namespace liftora {

enum class SpecialThemeType { Theme_Default, Theme_Noel };

/// Something that restyles itself with the seasonal theme.
class IThemeListener {
public:
    virtual void OnThemeChange(SpecialThemeType type) = 0;

protected:
    ~IThemeListener() = default;
};

} // namespace liftora

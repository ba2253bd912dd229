#pragma once

#include "game/Engine.h"

namespace liftora {

/// What the panels can show of a fighter.
struct FighterFacts {
    std::string name;
    Sprite face, hair, beard;
    int health = 0;
    float damageMin = 0;
    float damageMax = 0;
    float interval = 1; ///< Seconds between attacks.
    float round = 1;
};

/// A panel about one of the two fighters of the next or current fight.
class FighterPanel : public Component {
public:
    Ref<Label> txtName;

    void FillDataChar();
    void FillDataBoss();

private:
    virtual void Fill(const FighterFacts& facts) = 0;
};

/// A panel with a portrait. In the opening fight it keeps the portrait that its scene gave it.
class PortraitPanel : public FighterPanel {
public:
    Ref<Image> icon, hair, beard;

protected:
    void Fill(const FighterFacts& facts) override;
};

/// Beside a health bar.
class InfoFightBatle : public PortraitPanel {
public:
    Ref<Label> txtDmg, txtSpeed, txtRound;

private:
    void Fill(const FighterFacts& facts) override;
};

/// In the intro, with a bar for each stat.
class InfoIntroFighting : public PortraitPanel {
public:
    Ref<Image> imgFillHp, imgFillDmg, imgFillSpeed;

private:
    void Fill(const FighterFacts& facts) override;
};

/// In the gym's match preview.
class InfoMatch : public FighterPanel {
public:
    Ref<Label> txtDmg, txtSpeed, txtHP;

private:
    void Fill(const FighterFacts& facts) override;
};

} // namespace liftora

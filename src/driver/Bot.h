#pragma once

#include "driver/Driver.h"

namespace liftora {

/// Plays the game as a keen player would, with five touches a second and nothing but touches. It buys the best
/// upgrade that it can afford, collects the register, fights when a fight is offered and takes the free dollars. It
/// watches no ad for a reward and takes no pack or extra. It reads the game's state to decide, but never writes it.
class Bot {
public:
    /// What the pace of the game is judged by. Times are seconds that the bot has played.
    struct Record {
        std::optional<double> firstUpgrade;
        std::optional<double> firstFight; ///< Not counting the opening one.
        std::vector<double> champions; ///< When each customer was crowned.
        std::vector<double> longestWaits; ///< By customer: the longest time in the gym with nothing to afford.
        int fightsLost = 0; ///< Not counting the opening one.
    };

    explicit Bot(Driver& game)
        : game(game)
    {
    }

    void Play(double seconds);
    /// Stops early, with true, once `done` holds.
    bool PlayUntil(const std::function<bool()>& done, double seconds);
    const Record& Result() const { return record; }
    /// Taps the object or, when it is out of view in a list, drags it into view. False when it could do neither.
    bool ScrollToAndTap(Object& object);

private:
    void Act();
    void Observe(double seconds);

    // Each of these makes at most one touch, and says whether it did.
    bool Tap(Object* object);
    bool TapAny(std::initializer_list<std::string_view> targets, std::string_view within = {});
    bool PlayOutsideGym();
    bool AnswerPopup(const std::string& popup);
    bool UsePanel();
    bool UseCustomerPanel();
    bool FollowTip();
    bool RunErrand();
    bool BuyUpgrade();
    void Train();

    Driver& game;
    Record record;
    double played = 0;
    double lastTrained = -1;
    double lastAnswered = 0; ///< When no popup was open, or one was last touched.
    double waited = 0;
    bool isLossCounted = false;
};

} // namespace liftora

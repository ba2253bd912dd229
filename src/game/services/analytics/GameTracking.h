/*
 * Turns typed calls into named analytics events with typed parameters. LogEvent is the common
 * path: Collect pairs up its trailing arguments, customPara fixes the type of each value, and
 * SendIfAvailable decides whether the list is sent. The named helpers reach LogEvent directly or
 * through LogAt and LogAmount, so that an event's name and parameters are spelled in one place.
 * Everything is static, and what lasts between calls is kept in stored values.
 */
#pragma once

#include "engine/device/Analytics.h"
#include "game/Engine.h"
#include "game/framework/util/Stored.h"

namespace liftora {

/// The game's analytics events. Each send is counted in the preferences, and an event that has parameters carries the
/// new count as its last one. While the service is unavailable, logging does nothing and counts nothing.
class GameTracking {
public:
    using Text = std::string_view;

    // An event's name is also part of the key of its stored count: this one is counted under
    // "TOVRAK_iap_purchase". Changing a string therefore starts a new count as well as a new
    // event.
    static constexpr const char* EVENT_IAP_PURCHASE = "iap_purchase";
    static constexpr const char* EVENT_ADS_REWARD_LOAD_REQUEST = "Ads_Reward_Load_Request";
    static constexpr const char* EVENT_ADS_REWARD_REQUEST_FAILED = "Ads_Reward_Request_failed";
    static constexpr const char* EVENT_ADS_REWARD_REQUEST_LOADED = "Ads_Reward_Request_loaded";
    static constexpr const char* EVENT_ADS_REWARD_REQUEST_READY = "Ads_Reward_Request_ready";
    static constexpr const char* EVENT_ADS_REWARD_REQUEST_NOT_READY = "Ads_Reward_Request_notready";
    static constexpr const char* EVENT_ADS_REWARD_OFFER = "Ads_Reward_offer";
    static constexpr const char* EVENT_ADS_REWARD_CLICK = "Ads_Reward_click";
    static constexpr const char* EVENT_ADS_REWARD_SHOW = "Ads_Reward_Show";
    static constexpr const char* EVENT_ADS_REWARD_SUCCESS = "Ads_Reward_success";
    static constexpr const char* EVENT_ADS_INTER_LOAD_REQUEST = "Inter_Load_Request";
    static constexpr const char* EVENT_ADS_INTER_REQUEST_FAILED = "Inter_Request_failed";
    static constexpr const char* EVENT_ADS_INTER_REQUEST_LOADED = "Inter_Request_loaded";
    static constexpr const char* EVENT_ADS_INTER_REQUEST_READY = "Inter_Request_ready";
    static constexpr const char* EVENT_ADS_INTER_REQUEST_NOT_READY = "Inter_Request_notready";
    static constexpr const char* EVENT_ADS_INTER_REQUEST = "Inter_Request";
    static constexpr const char* EVENT_ADS_INTER_SUCCESS = "Inter_Success";
    static constexpr const char* EVENT_ADS_OPEN_LOAD_REQUEST = "Open_Load_Request";
    static constexpr const char* EVENT_ADS_OPEN_REQUEST_FAILED = "Open_Request_failed";
    static constexpr const char* EVENT_ADS_OPEN_REQUEST_LOADED = "Open_Request_loaded";
    static constexpr const char* EVENT_ADS_OPEN_REQUEST_READY = "Open_Request_ready";
    static constexpr const char* EVENT_ADS_OPEN_REQUEST_NOT_READY = "Open_Request_notready";
    static constexpr const char* EVENT_ADS_OPEN_REQUEST = "Open_Request";
    static constexpr const char* EVENT_ADS_OPEN_SUCCESS = "Open_Success";
    static constexpr const char* EVENT_GEM_EARN = "gem_earn";
    static constexpr const char* EVENT_GEM_SPENT = "gem_spent";
    static constexpr const char* EVENT_COIN_EARN = "coin_earn";
    static constexpr const char* EVENT_COIN_SPENT = "coin_spent";
    static constexpr const char* EVENT_BATTLE_START = "battle_start";
    static constexpr const char* EVENT_BATTLE_END = "battle_end";
    static constexpr const char* EVENT_UPGRADE_TYPE_LEVEL = "Upgrade_type_level";
    // Names for the parameters. SendEventWithCount adds "count" by itself, so a caller that passed
    // a parameter of that name would send it twice.
    static constexpr const char* PARA_POSITION = "position";
    static constexpr const char* PARA_SKU = "sku";
    static constexpr const char* PARA_VALUE = "value";
    static constexpr const char* PARA_PLAYER_LEVEL = "player_level";
    static constexpr const char* PARA_ENEMY_LEVEL = "enemy_level";
    static constexpr const char* PARA_RESULT = "result";
    static constexpr const char* PARA_FIGHT_COUNT = "fight_count";
    // The key of the stored value below. Under a changed key, the number saved by an installed
    // game would no longer be found.
    static constexpr const char* KEY_SAVE_FIGHT_COUNT_UNTIL_WIN = "KEY_SAVE_FIGHT_COUNT_UNTIL_WIN";

    /// Fights since the last win.
    static constexpr Stored<int> FightCountUntilWin{KEY_SAVE_FIGHT_COUNT_UNTIL_WIN};

    /// A parameter: whole numbers go as 64-bit integers, other numbers as doubles.
    class customPara {
    public:
        // The type is taken from the argument, so the caller's type decides how the value is sent:
        // 3 goes as an integer, 3.0 as a double, and a literal, a string or a view as text. A bool
        // counts as a whole number, so true goes as 1. A null character pointer must not be
        // passed.
        template <class T>
        customPara(Text parameterName, const T& value)
            : param{std::string(parameterName), {}}
        {
            // The choice has to be made at compile time, because the text branch does not compile
            // for a number.
            if constexpr (std::is_integral_v<T>)
                param.value = std::int64_t(value);
            else if constexpr (std::is_floating_point_v<T>)
                param.value = double(value);
            else
                param.value = std::string(value);
        }

        // Refers into this object and must not outlive it. SendEventWithCount copies it into the
        // event at once.
        const AnalyticsParameter& Value() const { return param; }

    private:
        AnalyticsParameter param;
    };

    /// After the event's name come pairs of a parameter's name and its value.
    template <class... NamesAndValues>
    static void LogEvent(Text eventName, const NamesAndValues&... pairs)
    {
        // The list is built before availability is checked, so the arguments are converted even
        // for an event that is then dropped.
        std::vector<customPara> parameters;
        Collect(parameters, pairs...);
        SendIfAvailable(eventName, parameters);
    }

    /// Counts and sends without asking whether the service is available.
    static void SendEventWithCount(Text eventName, const std::vector<customPara>& parameters = {});

    // The level is sent as a double, although it comes in as a whole number.
    static void LogEventIAPPurchase(Text sku, int level);
    // The four currency helpers differ only in the event's name. Earning 50 at "shop" sends
    // "coin_earn" with position "shop", value 50.0 and the count.
    static void LogEventCoinEarn(Text position, double value) { LogAmount(EVENT_COIN_EARN, position, value); }
    static void LogEventCoinSpent(Text position, double value) { LogAmount(EVENT_COIN_SPENT, position, value); }
    static void LogEventGemEarn(Text position, double value) { LogAmount(EVENT_GEM_EARN, position, value); }
    static void LogEventGemSpent(Text position, double value) { LogAmount(EVENT_GEM_SPENT, position, value); }
    static void LogEventBattleStart(Text playerLevel, int enemyLevel);
    // The count of fights comes from the caller; this does not read or reset FightCountUntilWin.
    // Unlike in LogEventBattleStart, the enemy's level goes as an integer.
    static void LogEventBattleEnd(Text playerLevel, int enemyLevel, int result, int fightCountUntilWin);
    static void LogEventUpgradeTypeLevel(Text data);

    // The helpers that take a position send it as a parameter, and so their events carry the count
    // too.
    static void LogEventAdsRewardOffer(Text position) { LogAt(EVENT_ADS_REWARD_OFFER, position); }
    static void LogEventAdsRewardClick(Text position) { LogAt(EVENT_ADS_REWARD_CLICK, position); }
    static void LogEventAdsRewardShow(Text position) { LogAt(EVENT_ADS_REWARD_SHOW, position); }
    static void LogEventAdsRewardSuccess(Text position) { LogAt(EVENT_ADS_REWARD_SUCCESS, position); }
    // The helpers without a position send no parameters. Their sends are still counted in the
    // preferences, but the event itself goes out without the count.
    static void LogEventAdsRewardLoadRequest() { LogEvent(EVENT_ADS_REWARD_LOAD_REQUEST); }
    static void LogEventAdsRewardRequestFailed() { LogEvent(EVENT_ADS_REWARD_REQUEST_FAILED); }
    static void LogEventAdsRewardRequestLoaded() { LogEvent(EVENT_ADS_REWARD_REQUEST_LOADED); }
    static void LogEventAdsRewardRequestReady() { LogEvent(EVENT_ADS_REWARD_REQUEST_READY); }
    static void LogEventAdsRewardRequestNotReady() { LogEvent(EVENT_ADS_REWARD_REQUEST_NOT_READY); }

    static void LogEventAdsInterRequest(Text position) { LogAt(EVENT_ADS_INTER_REQUEST, position); }
    static void LogEventAdsInterSuccess(Text position) { LogAt(EVENT_ADS_INTER_SUCCESS, position); }
    static void LogEventAdsInterLoadRequest() { LogEvent(EVENT_ADS_INTER_LOAD_REQUEST); }
    static void LogEventAdsInterRequestFailed() { LogEvent(EVENT_ADS_INTER_REQUEST_FAILED); }
    static void LogEventAdsInterRequestLoaded() { LogEvent(EVENT_ADS_INTER_REQUEST_LOADED); }
    static void LogEventAdsInterRequestReady() { LogEvent(EVENT_ADS_INTER_REQUEST_READY); }
    static void LogEventAdsInterRequestNotReady() { LogEvent(EVENT_ADS_INTER_REQUEST_NOT_READY); }

    // These follow the same split as the interstitial events: with a position the count is sent
    // along, without one it is only stored.
    static void LogEventAdsOpenRequest(Text position) { LogAt(EVENT_ADS_OPEN_REQUEST, position); }
    static void LogEventAdsOpenSuccess(Text position) { LogAt(EVENT_ADS_OPEN_SUCCESS, position); }
    static void LogEventAdsOpenLoadRequest() { LogEvent(EVENT_ADS_OPEN_LOAD_REQUEST); }
    static void LogEventAdsOpenRequestFailed() { LogEvent(EVENT_ADS_OPEN_REQUEST_FAILED); }
    static void LogEventAdsOpenRequestLoaded() { LogEvent(EVENT_ADS_OPEN_REQUEST_LOADED); }
    static void LogEventAdsOpenRequestReady() { LogEvent(EVENT_ADS_OPEN_REQUEST_READY); }
    static void LogEventAdsOpenRequestNotReady() { LogEvent(EVENT_ADS_OPEN_REQUEST_NOT_READY); }

private:
    // Ends the recursion once the pairs are used up. A name left without a value matches neither
    // overload, so an odd number of arguments does not compile.
    static void Collect(std::vector<customPara>&) { }
    // Takes one pair off the front and passes on the rest. For "position", "shop", "value", 50.0
    // it adds position, then value, and then reaches the empty overload, so the parameters keep
    // the order of the call.
    template <class Value, class... Rest>
    static void Collect(std::vector<customPara>& parameters, Text name, const Value& value, const Rest&... rest)
    {
        parameters.emplace_back(name, value);
        Collect(parameters, rest...);
    }

    // An event that is refused here is dropped, not kept for later, and its count stays as it was.
    static void SendIfAvailable(Text eventName, const std::vector<customPara>& parameters);
    static void LogAt(Text eventName, Text position);
    static void LogAmount(Text eventName, Text position, double value);
};

} // namespace liftora

/*
 * Builds analytics events and hands them to the analytics service. The named helpers go through
 * LogEvent in the header, which comes back here to SendIfAvailable, and that drops the event
 * unless FirebaseManager reports itself available. SendEventWithCount does the counting and
 * sending, and a direct call to it skips that check.
 */
#include "game/services/analytics/GameTracking.h"

#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {

void GameTracking::SendEventWithCount(Text eventName, const std::vector<customPara>& parameters)
{
    const std::string key = fmt::format("TOVRAK_{}", eventName);
    const Stored<int> sends(key);
    // Added before the event is built, so the count read below includes this send: a stored 4 goes
    // out as 5.
    sends.Add(1);

    AnalyticsEvent event{std::string(eventName), {}};
    for (const customPara& parameter : parameters)
        event.parameters.push_back(parameter.Value());
    if (!parameters.empty())
        event.parameters.push_back({"count", std::int64_t(sends())});
    Service<Analytics>().LogEvent(event);
}

void GameTracking::SendIfAvailable(Text eventName, const std::vector<customPara>& parameters)
{
    if (FirebaseManager::IsAvailable())
        SendEventWithCount(eventName, parameters);
}

void GameTracking::LogAt(Text eventName, Text position)
{
    LogEvent(eventName, PARA_POSITION, position);
}

void GameTracking::LogAmount(Text eventName, Text position, double value)
{
    LogEvent(eventName, PARA_POSITION, position, PARA_VALUE, value);
}

void GameTracking::LogEventIAPPurchase(Text sku, int level)
{
    LogEvent(EVENT_IAP_PURCHASE, PARA_SKU, sku, PARA_PLAYER_LEVEL, double(level));
}

void GameTracking::LogEventBattleStart(Text playerLevel, int enemyLevel)
{
    LogEvent(EVENT_BATTLE_START, PARA_PLAYER_LEVEL, playerLevel, PARA_ENEMY_LEVEL, double(enemyLevel));
}

void GameTracking::LogEventBattleEnd(Text playerLevel, int enemyLevel, int result, int fightCountUntilWin)
{
    LogEvent(EVENT_BATTLE_END, PARA_PLAYER_LEVEL, playerLevel, PARA_ENEMY_LEVEL, enemyLevel, PARA_RESULT, result,
        PARA_FIGHT_COUNT, fightCountUntilWin);
}

void GameTracking::LogEventUpgradeTypeLevel(Text data)
{
    // The data becomes part of the event's name, so each distinct value is an event of its own
    // with its own stored count: "speed" gives "Upgrade_type_level_speed".
    LogEvent(fmt::format("{}_{}", EVENT_UPGRADE_TYPE_LEVEL, data));
}

} // namespace liftora

/*
 * Fills in player values on demand: the test group is drawn and the stars are counted when first
 * asked for, and then kept.
 */
#include "game/data/save/UserData.h"

#include "engine/core/Random.h"
#include "game/data/assets/SaveData.h"
#include "game/framework/util/Util.h"

#include <array>

namespace liftora {

const std::string& UserAnalysic::ABTesting()
{
    static constexpr std::array Groups{"A", "B", "C"};
    if (abTesting.empty())
        abTesting = engine::Random::Pick(Groups);
    return abTesting;
}

void UserAnalysic::SetABTesting(std::string value)
{
    if (abTesting.empty())
        abTesting = std::move(value);
}

void UserAnalysic::SetSource(std::string value)
{
    // An empty value leaves the known source in place.
    if (!value.empty())
        source = std::move(value);
}

engine::DateTime UserData::LastTimeUpdate() const
{
    return DateTimeConverter::ToDateTime(lastTimeUpdate);
}

int UserData::totalStar()
{
    // A total of 0 counts as not yet known, so it is counted again on each call until stars exist.
    if (star == 0)
        star = ItemExtend::totalStar();
    return star;
}

} // namespace liftora

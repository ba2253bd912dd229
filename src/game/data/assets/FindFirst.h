#pragma once

#include <algorithm>
#include <vector>

namespace liftora {

/// The first row whose `member` equals `wanted`, or null.
template <class Row, class Member, class Key>
const Row* FindFirst(const std::vector<Row>& rows, Member Row::*member, const Key& wanted)
{
    const auto found = std::ranges::find(rows, wanted, member);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace liftora

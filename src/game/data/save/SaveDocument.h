#pragma once

#include "game/data/assets/PlayerData.h"
#include "game/data/save/GameData.h"

namespace liftora {

/// The stored text: every field in declared order, base fields first, without white space. It can always be read
/// back, whatever the numbers hold.
std::string WriteSaveDocument(const GameData& data);

/// Missing fields keep their defaults and unknown ones are ignored. NaN and infinities, which are not JSON but which
/// older documents may hold, are read as such. Throws, saying where, when the text is not a document.
GameData ReadSaveDocument(std::string_view text);

/// One customer's record, read the same way; none when the text is no such record.
std::optional<PlayerData> ReadPlayerData(std::string_view text);

} // namespace liftora

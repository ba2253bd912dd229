#pragma once

#include "game/data/assets/PlayerData.h"
#include "game/data/save/GameData.h"

namespace liftora {

/// The stored text: every field in declared order, base fields first, without white space. It can always be read
/// back, whatever the numbers hold.
std::string WriteSaveDocument(const GameData& data);

/// Missing fields keep their defaults and unknown ones are ignored, and so does a field of the wrong kind, which is
/// logged; a list leaves out an item that is not a record. NaN and infinities, which are not JSON but which older
/// documents may hold, are read as such. Throws, saying where, when the text is not JSON or not an object.
GameData ReadSaveDocument(std::string_view text);

/// One customer's record, read the same way, except that a field of the wrong kind makes it none, as does a text that
/// is no such record.
std::optional<PlayerData> ReadPlayerData(std::string_view text);

} // namespace liftora

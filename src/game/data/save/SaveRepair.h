#pragma once

namespace liftora {

struct Catalogs;
struct GameData;

/// Brings each value of a stored document that would crash or poison the game into range, gives each record an entry
/// of its own, and logs each change. Everything else is left as it is. True when it had to leave out or move a record,
/// for which the document as it was should be kept.
bool RepairSave(GameData& data, const Catalogs& catalogs);

} // namespace liftora

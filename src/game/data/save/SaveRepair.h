#pragma once

namespace liftora {

struct Catalogs;
struct GameData;

/// Brings each value of a stored document that would crash or poison the game into range, and logs it. Everything
/// else is left as it is.
void RepairSave(GameData& data, const Catalogs& catalogs);

} // namespace liftora

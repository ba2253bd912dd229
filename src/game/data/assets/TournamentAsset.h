#pragma once

#include "game/data/assets/BaseAsset.h"

namespace liftora {

/// One step of a ladder. Both numbers count from 1.
struct DataTournament {
    int id = 0; ///< The tournament.
    int matchID = 0; ///< The opponent's position in its catalog.
};

/// The JSON wrapper of the ladder import: {"data": [{"id": ..., "matchID": ...}, ...]}.
struct ListDataTournament {
    std::vector<DataTournament> data;

    static ListDataTournament Parse(const std::string& text);
};

/// The JSON wrapper of the tournament names: {"nameTournament": [...]}.
struct ListNameTournament {
    std::vector<std::string> nameTournament;

    static ListNameTournament Parse(const std::string& text);
};

struct TournamentData : SaveData {
    std::vector<DataTournament> dataBoss; ///< By boss level.
};

/// The ladders of opponents, one for each rank that the player reaches.
class TournamentAsset : public BaseAsset<TournamentData> {
public:
    std::string data_tournament; ///< JSON of a `ListDataTournament`.
    std::string data_name_tournament; ///< JSON of a `ListNameTournament`.
    std::vector<DataTournament> dataTournaments;
    std::vector<std::string> nameTournament;

    void AddAll();
    void ResetData() override;
};

} // namespace liftora

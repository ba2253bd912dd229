#include "game/data/assets/TournamentAsset.h"

#include "engine/storage/JsonField.h"

namespace liftora {

using engine::JsonField;

void TournamentAsset::AddAll()
{
    dataTournaments = JsonField::Parse(data_tournament, "data_tournament")["data"].Map([](const JsonField& row) {
        return DataTournament{row["id"].Int(), row["matchID"].Int()};
    });
    JsonField::Parse(data_name_tournament, "data_name_tournament").Read("nameTournament", nameTournament);

    Import("AddAllTournaments", nameTournament.size(), [this](TournamentData& tournament, int row) {
        tournament.name = nameTournament[row];
        for (const DataTournament& match : dataTournaments) {
            if (match.id == row + 1)
                tournament.dataBoss.push_back(match);
        }
    });
}

void TournamentAsset::ResetData()
{
    BaseAsset::ResetData();
    AddAll();
}

} // namespace liftora

/*
 * Builds one ladder for each tournament name out of two JSON texts. AddAll parses both texts and
 * then imports the entries, handing each the matches that carry its number. ResetData does this
 * again after the base reset.
 */
#include "game/data/assets/TournamentAsset.h"

#include "engine/storage/JsonField.h"

namespace liftora {

using engine::JsonField;

ListDataTournament ListDataTournament::Parse(const std::string& text)
{
    return {JsonField::Parse(text, "data_tournament")["data"].Map([](const JsonField& row) {
        return DataTournament{row["id"].Int(), row["matchID"].Int()};
    })};
}

ListNameTournament ListNameTournament::Parse(const std::string& text)
{
    ListNameTournament names;
    JsonField::Parse(text, "data_name_tournament").Read("nameTournament", names.nameTournament);
    return names;
}

void TournamentAsset::AddAll()
{
    dataTournaments = ListDataTournament::Parse(data_tournament).data;
    nameTournament = ListNameTournament::Parse(data_name_tournament).nameTournament;

    Import("AddAllTournaments", nameTournament.size(), [this](TournamentData& tournament, int row) {
        tournament.name = nameTournament[row];
        for (const DataTournament& match : dataTournaments) {
            // Rows count from 0 and ids from 1, so row 0 collects the matches with id 1; a match
            // whose id has no name joins no ladder.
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

/*
 * Turns the JSON of a sheet into typed rows and looks up where the spreadsheet is. ConvertData
 * parses through GGSDataRoot, which reads each row with ReadRow, and replaces the list only when
 * rows came out.
 */
#include "game/data/files/GGSAsset.h"

#include "engine/storage/Assets.h"
#include "engine/storage/JsonField.h"

namespace liftora {
namespace {

GGSDataRow ReadRow(const JsonField& json)
{
    // A missing column is skipped, so its cell keeps the default from GGSDataRow.
    const auto read = [&json](const std::string& column, auto& cell) {
        if (json.Has(column))
            json.Read(column, cell);
    };

    GGSDataRow row;
    read("id", row.id);
    read("name", row.name);
    read("animid", row.animid);
    read("maxlevel", row.maxlevel);
    read("income", row.income);
    read("unlockprice", row.unlockprice);
    read("unlockpriceoffset", row.unlockpriceoffset);
    read("unlockgem", row.unlockgem);
    for (std::size_t i = 0; i < row.conditions.size(); ++i) {
        read(fmt::format("conditionid{}", i), row.conditions[i].conditionid);
        read(fmt::format("conditionvalue{}", i), row.conditions[i].conditionvalue);
    }
    return row;
}

} // namespace

GGSDataRoot GGSDataRoot::Parse(std::string_view json, const std::string& sheet)
{
    const JsonField root = JsonField::Parse(json, sheet);
    return {root.Has("rows") ? root["rows"].Map(ReadRow) : std::vector<GGSDataRow>()};
}

void GGDataAsset::ConvertData(std::string_view json)
{
    GGSDataRoot root = GGSDataRoot::Parse(json, sheet);
    // An import without rows must not wipe the rows already held.
    if (!root.rows.empty())
        list = std::move(root.rows);
}

std::string GGSheetHelper::DocumentId()
{
    return Setting("sheetDocumentId");
}

std::string GGSheetHelper::AddressTemplate()
{
    return Setting("sheetAddressTemplate");
}

Routine GGSheetHelper::GetData(std::string, Callback<std::string>)
{
    // Without a co_await or another coroutine keyword this body would be a plain function and
    // would have to return a Routine itself.
    co_await NextFrame();
}

} // namespace liftora

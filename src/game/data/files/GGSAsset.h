#pragma once

#include "engine/core/TypeName.h"
#include "game/Engine.h"

namespace liftora {

/// A list of rows that is imported from one sheet of a spreadsheet.
template <class T>
class GGSAsset {
public:
    virtual ~GGSAsset() = default;

    std::string sheet;
    std::vector<T> list;

    virtual void ConvertData(std::string_view json) = 0;

    /// The nearest row to `index`; `max` tells whether it is the last. Throws when there are none.
    const T& GetDataByIndex(int index, bool& max) const
    {
        if (list.empty())
            throw std::out_of_range(TypeName(typeid(*this)) + ": list is null or empty.");
        const int last = int(list.size()) - 1;
        max = index >= last;
        return list[std::clamp(index, 0, last)];
    }

    void PullData() const { Log::Info("{} '{}' is pulling...", TypeName(typeid(*this)), sheet); }
};

struct GGSDataRow {
    struct Condition {
        std::string conditionid;
        int conditionvalue = 0;
    };

    std::string id;
    std::string name;
    std::string animid;
    int maxlevel = 0;
    std::int64_t income = 0;
    std::int64_t unlockprice = 0;
    std::int64_t unlockpriceoffset = 0;
    int unlockgem = 0;
    std::array<Condition, 4> conditions; ///< The columns "conditionid0" to "conditionvalue3".
};

/// The JSON of a sheet: {"rows": [...]}.
struct GGSDataRoot {
    std::vector<GGSDataRow> rows;

    static GGSDataRoot Parse(std::string_view json, const std::string& sheet);
};

class GGDataAsset : public GGSAsset<GGSDataRow> {
public:
    /// Reads a `GGSDataRoot`. Without rows the list stays as it is.
    void ConvertData(std::string_view json) override;
};

/// Where the spreadsheet is. The game itself never fetches it.
struct GGSheetHelper {
    static std::string DocumentId();
    /// Has places for the document's id and the sheet's name.
    static std::string AddressTemplate();
    /// Ends after one frame, without calling back.
    static Routine GetData(std::string sheetName, Callback<std::string> callback);
};

} // namespace liftora

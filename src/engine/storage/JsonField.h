#pragma once

#include "engine/storage/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

/// A place in a JSON document that knows the way to itself, so that whatever is wrong there is thrown as
/// "quests.json: DataQuest[2].NameQuest: must be a text". Using it does not need the JSON library's header.
class JsonField {
public:
    /// `source` names the document in errors. Throws when the text is not JSON.
    static JsonField Parse(std::string_view text, std::string source);
    static JsonField FromAsset(const std::string& path);

    /// Whether this is an object with a member of that name that is not null.
    bool Has(std::string_view name) const;
    /// Throws when there is no such member.
    JsonField operator[](std::string_view name) const;
    std::vector<JsonField> Items() const;
    bool IsText() const;
    /// As compact JSON.
    std::string Dump() const;

    // Each throws when the value is of another kind.
    bool Bool() const;
    /// Cut towards zero and held to the type's range.
    int Int() const;
    std::int64_t Long() const;
    float Float() const;
    double Double() const;
    std::string Text() const;

    /// Also reads enumerations by number, anything made from a text, and lists of all these.
    template <class T>
    T As() const
    {
        if constexpr (std::is_same_v<T, bool>)
            return Bool();
        else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
            return T(Int());
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return Long();
        else if constexpr (std::is_same_v<T, float>)
            return Float();
        else if constexpr (std::is_same_v<T, double>)
            return Double();
        else if constexpr (std::is_constructible_v<T, std::string>)
            return T(Text());
        else
            return Map(&JsonField::As<typename T::value_type>);
    }

    /// Reads the member `name` into `target`.
    template <class T>
    void Read(std::string_view name, T& target) const
    {
        target = (*this)[name].template As<T>();
    }

    /// What `read` makes of each item of this list.
    template <class Function>
    auto Map(Function read) const
    {
        std::vector<std::invoke_result_t<Function, const JsonField&>> values;
        for (const JsonField& item : Items())
            values.push_back(std::invoke(read, item));
        return values;
    }

    /// Throws `problem`, with this place, unless `holds`.
    void Require(bool holds, std::string_view problem) const;
    void RequireObject() const;

private:
    JsonField(std::shared_ptr<const Json> value, std::string source, std::string path);

    std::shared_ptr<const Json> value; ///< Keeps the whole document alive.
    std::string source;
    std::string path;
};

} // namespace engine

/*
 * Walks a JSON document while recording the path taken, so that a failed check can say where it
 * happened. Parsing or loading makes a root with an empty path, and stepping into a member or an
 * item makes a new field that extends it. The typed readers check the kind of value first, and
 * every failed check here throws through Require.
 */
#include "engine/storage/JsonField.h"

#include "engine/core/Math.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

JsonField::JsonField(std::shared_ptr<const Json> value, std::string source, std::string path)
    : value(std::move(value))
    , source(std::move(source))
    , path(std::move(path))
{
}

JsonField JsonField::Parse(std::string_view text, std::string source)
{
    JsonField root(std::make_shared<const Json>(ParseJson(text)), std::move(source), "");
    root.Require(!root.value->is_discarded(), "is not JSON");
    return root;
}

JsonField JsonField::FromAsset(const std::string& path)
{
    return {std::make_shared<const Json>(Assets::ReadJson(path)), path, ""};
}

bool JsonField::Has(std::string_view name) const
{
    // On a value that is not an object, find gives the end, so this answers false where operator[]
    // throws.
    const auto member = value->find(name);
    return member != value->end() && !member->is_null();
}

JsonField JsonField::operator[](std::string_view name) const
{
    RequireObject();
    const auto member = value->find(name);
    const bool exists = member != value->end();
    // The pointer shares ownership of the whole document but points at the member. A missing
    // member borrows its parent's address, since the end must not be dereferenced; the field is
    // built even then so that the error names the path that was asked for.
    JsonField field({value, exists ? &*member : value.get()}, source,
        path.empty() ? std::string(name) : fmt::format("{}.{}", path, name));
    field.Require(exists, "is missing");
    return field;
}

std::vector<JsonField> JsonField::Items() const
{
    Require(value->is_array(), "must be a list");
    std::vector<JsonField> items;
    items.reserve(value->size());
    // The count so far is the index of the item being added, so the first below "DataQuest"
    // becomes "DataQuest[0]".
    for (const Json& item : *value)
        items.push_back({{value, &item}, source, fmt::format("{}[{}]", path, items.size())});
    return items;
}

bool JsonField::IsText() const
{
    return value->is_string();
}

std::string JsonField::Dump() const
{
    return WriteJson(*value);
}

bool JsonField::Bool() const
{
    Require(value->is_boolean(), "must be true or false");
    return value->get<bool>();
}

int JsonField::Int() const
{
    return SaturateToInt(Double());
}

std::int64_t JsonField::Long() const
{
    constexpr double Largest = 9.2e18;
    const double number = Double();
    // Whole numbers are read directly because a double is exact only up to 2^53: 9007199254740993
    // would come back as 9007199254740992. The bound lies just under 2^63, so neither way of
    // converting can overflow.
    if (value->is_number_integer() && std::abs(number) < Largest)
        return value->get<std::int64_t>();
    return std::int64_t(std::clamp(number, -Largest, Largest));
}

float JsonField::Float() const
{
    constexpr double Largest = std::numeric_limits<float>::max();
    // Converting a double outside the range of float is undefined, so 1e300 is first brought down
    // to the largest float.
    return float(std::clamp(Double(), -Largest, Largest));
}

double JsonField::Double() const
{
    Require(value->is_number(), "must be a number");
    return value->get<double>();
}

std::string JsonField::Text() const
{
    Require(value->is_string(), "must be a text");
    return value->get<std::string>();
}

void JsonField::Require(bool holds, std::string_view problem) const
{
    if (!holds)
        throw std::runtime_error(fmt::format("{}: {}{}{}", source, path, path.empty() ? "" : ": ", problem));
}

void JsonField::RequireObject() const
{
    Require(value->is_object(), "must be an object");
}

} // namespace engine

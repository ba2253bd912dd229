#pragma once

#include "engine/storage/JsonField.h"
#include "game/data/assets/Catalogs.h"

#include <fmt/core.h>

/// One reader for each catalog file. Each fills its catalog and checks what the rules depend on.
namespace liftora::catalog {

using engine::JsonField;

void ReadTuning(const JsonField& file, Catalogs& catalogs);

// The gym and the ladder
void ReadSkins(const JsonField& file, Catalogs& catalogs);
void ReadExercises(const JsonField& file, Catalogs& catalogs);
void ReadCustomers(const JsonField& file, Catalogs& catalogs);
void ReadOpponents(const JsonField& file, Catalogs& catalogs);
void ReadTournaments(const JsonField& file, Catalogs& catalogs);
void ReadRanks(const JsonField& file, Catalogs& catalogs);
void ReadStages(const JsonField& file, Catalogs& catalogs);

// The features
void ReadQuests(const JsonField& file, Catalogs& catalogs);
void ReadEquipment(const JsonField& file, Catalogs& catalogs);
void ReadQuiz(const JsonField& file, Catalogs& catalogs);
void ReadStory(const JsonField& file, Catalogs& catalogs);
void ReadShop(const JsonField& file, Catalogs& catalogs);
void ReadOffers(const JsonField& file, Catalogs& catalogs);

/// A number above 0.
template <class Number>
Number Positive(const JsonField& field)
{
    const auto value = field.As<Number>();
    field.Require(value > 0, "must be above 0");
    return value;
}

template <class Number>
void ReadPositive(const JsonField& object, const char* name, Number& target)
{
    target = Positive<Number>(object[name]);
}

/// Gives `list` back once it is known to have `count` items.
inline JsonField Exactly(int count, const JsonField& list)
{
    list.Require(int(list.Items().size()) == count, fmt::format("must have {} items", count));
    return list;
}

inline JsonField AtLeast(int count, const JsonField& list)
{
    list.Require(int(list.Items().size()) >= count, fmt::format("must have at least {} items", count));
    return list;
}

} // namespace liftora::catalog

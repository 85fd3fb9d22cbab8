/*
 * Lists a lad's nineteen record texts as pointers, in the data file's order, so a record can be
 * read or written field by field; a newcomer is built from those texts alone.
 */
#include "core/game/Lad.h"

namespace {

// One template serves both overloads: for a const lad it yields pointers to const strings.
template <typename L>
auto fieldsOf(L& lad) {
    auto& r = lad.ratings;
    return std::array{&lad.name,    &lad.age,    &lad.position, &lad.birthplace,      &lad.nickname,
                      &r.speed,     &r.agility,  &r.stamina,    &r.hardness,          &r.bottle,
                      &r.influence, &r.shooting, &r.keeping,    &r.heading,           &r.skill,
                      &r.tackling,  &r.passing,  &lad.picture,  &lad.prospectsPicture};
}

}  // namespace

std::array<std::string*, kLadRecordFields> recordFields(Lad& lad) {
    return fieldsOf(lad);
}

std::array<const std::string*, kLadRecordFields> recordFields(const Lad& lad) {
    return fieldsOf(lad);
}

std::array<std::string*, kOppositionRecordFields> recordFields(OppositionLad& lad) {
    return {&lad.name, &lad.age, &lad.position, &lad.played, &lad.scored};
}

// Only the texts are copied into a default Lad, so the season figures, unavailable, lastRating and
// playedThisMatch start from their defaults.
Lad Lad::freshStart() const {
    Lad newcomer;
    const auto from = recordFields(*this);
    const auto to = recordFields(newcomer);
    for (std::size_t i = 0; i < from.size(); ++i) {
        *to[i] = *from[i];
    }
    return newcomer;
}

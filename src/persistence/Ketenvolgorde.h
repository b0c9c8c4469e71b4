#pragma once
#include "geometry/Punt.h"

#include <vector>

namespace kurvel {

// The pieces of a split curve in their order along the chain. The piece
// table numbers pieces as they were cut, so the pieces of a curve halved
// twice do not follow each other; a path written in that order moves
// between them, and a reader that follows the chain passes the pieces moved
// to over. Each chain is followed from a piece whose start no other piece
// ends in, joined where an end equals the next start exactly; pieces left
// (a closed chain) follow from the lowest number on. Every piece once.
std::vector<std::vector<Punt>> in_ketenvolgorde(const std::vector<std::vector<Punt>>& stukken);

} // namespace kurvel

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The cost strings of skill rows ("type,id,count;..."), as the skill window reads them: type 7 is
// an item in the bag, type 3 bound coin (its id unread); other types are ignored.
namespace SkillCosts {

struct Entry {
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::int32_t count = 0;
};

// Entries that are not three integers are skipped.
std::vector<Entry> Parse(std::string_view cost);
// True unless an item or bound-coin entry is not covered.
bool AllCovered(std::string_view cost);
// The ";"-separated item ids of a book list.
std::vector<std::int32_t> Ids(std::string_view list);
// The held quantity of all the listed books.
std::int64_t BooksHeld(std::string_view books);
// The held quantity of one item.
std::int64_t Held(std::int32_t itemId);

}  // namespace SkillCosts

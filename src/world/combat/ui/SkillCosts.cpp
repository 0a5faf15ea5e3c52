/*
 * Turns the cost and book strings of skill rows into numbers and compares them with what the
 * player holds. Split and Number do the text work for Parse and Ids, and AllCovered and BooksHeld
 * build on those and on Held. The bag and the coin are read from the player data on every call, so
 * the answers follow the current holdings.
 */
#include "world/combat/ui/SkillCosts.h"

#include <charconv>

#include "helpers/GameHelpers.h"
#include "world/player/PlayerData.h"

namespace SkillCosts {

namespace {

constexpr std::int32_t kItem = 7;
constexpr std::int32_t kBindCoin = 3;

// The parts are views into text, so text must outlive them. Empty parts are dropped: "3,,500"
// gives two fields, and Parse then skips that entry.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t at = text.find(separator);
        std::string_view part = text.substr(0, at);
        if (!part.empty())
            parts.push_back(part);
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

bool Number(std::string_view text, std::int32_t& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12" passes, while "12a", an empty text or a value beyond 32
    // bits fails.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<Entry> Parse(std::string_view cost) {
    std::vector<Entry> entries;
    for (std::string_view part : Split(cost, ';')) {
        const std::vector<std::string_view> fields = Split(part, ',');
        Entry e;
        if (fields.size() == 3 && Number(fields[0], e.type) && Number(fields[1], e.id) &&
            Number(fields[2], e.count))
            entries.push_back(e);
    }
    return entries;
}

std::int64_t Held(std::int32_t itemId) {
    return GameHelpers::playerData().m_items.GetPackageIDItemNum(itemId);
}

bool AllCovered(std::string_view cost) {
    for (const Entry& e : Parse(cost)) {
        if (e.type == kItem && Held(e.id) < e.count)
            return false;
        if (e.type == kBindCoin && GameHelpers::playerData().m_bindCoin < e.count)
            return false;
    }
    // An empty cost has no entries and therefore counts as covered.
    return true;
}

std::vector<std::int32_t> Ids(std::string_view list) {
    std::vector<std::int32_t> ids;
    for (std::string_view part : Split(list, ';')) {
        std::int32_t id = 0;
        if (Number(part, id))
            ids.push_back(id);
    }
    return ids;
}

std::int64_t BooksHeld(std::string_view books) {
    std::int64_t sum = 0;
    for (std::int32_t id : Ids(books))
        sum += Held(id);
    return sum;
}

}  // namespace SkillCosts

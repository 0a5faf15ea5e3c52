#include "world/units/UnitIndex.h"

#include <utility>

UnitIndex& UnitIndex::Get() {
    // Never destroyed: registries that are statics may leave it during exit.
    static UnitIndex* index = new UnitIndex;
    return *index;
}

void UnitIndex::Grow() {
    std::vector<Slot> old = std::move(m_slots);
    std::vector<std::uint8_t> oldKinds = std::move(m_kinds);
    const std::size_t capacity = old.empty() ? 64 : old.size() * 2;
    m_slots.assign(capacity, Slot{});
    m_kinds.assign(capacity, 0);
    m_mask = capacity - 1;
    for (std::size_t j = 0; j < oldKinds.size(); ++j) {
        if (oldKinds[j] == 0)
            continue;
        std::size_t i = Home(old[j].id);
        while (m_kinds[i] != 0)
            i = (i + 1) & m_mask;
        m_slots[i] = old[j];
        m_kinds[i] = oldKinds[j];
    }
}

void UnitIndex::Add(std::int64_t id, Kind kind, Engine::detail::Handle unit) {
    if (kind == Kind::None)
        return;
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
    // A null handle would read as a free slot: its id is left to the registries, whose answer is
    // the same null.
    if (unit.generation == 0)
        unit = kShared;
    // At most half full, so that probes stay short.
    if ((m_count + 1) * 2 > m_slots.size())
        Grow();
    std::size_t i = Home(id);
    for (; m_kinds[i] != 0; i = (i + 1) & m_mask) {
        Slot& s = m_slots[i];
        if (s.id != id)
            continue;
        if ((m_kinds[i] & bit) == 0) {
            m_kinds[i] |= bit;
            s.handle = kShared;
        } else if (!(s.handle == kShared)) {
            s.handle = unit;
        }
        return;
    }
    m_slots[i] = Slot{id, unit};
    m_kinds[i] = bit;
    ++m_count;
}

void UnitIndex::Remove(std::int64_t id, Kind kind) {
    if (kind == Kind::None || m_slots.empty())
        return;
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
    std::size_t i = Home(id);
    while (m_kinds[i] != 0 && m_slots[i].id != id)
        i = (i + 1) & m_mask;
    if (m_kinds[i] == 0 || (m_kinds[i] & bit) == 0)
        return;
    m_kinds[i] &= static_cast<std::uint8_t>(~bit);
    if (m_kinds[i] != 0)
        return;  // still held by another kind: stays shared until every kind has let go
    // Backward-shift deletion: the entries after it that would not be reached past the hole move
    // up, so that lookups need no tombstones.
    --m_count;
    std::size_t hole = i;
    for (std::size_t j = (i + 1) & m_mask; m_kinds[j] != 0; j = (j + 1) & m_mask) {
        const std::size_t home = Home(m_slots[j].id);
        // Movable when its home does not lie cyclically within (hole, j].
        const bool between = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!between) {
            m_slots[hole] = m_slots[j];
            m_kinds[hole] = m_kinds[j];
            hole = j;
        }
    }
    m_slots[hole] = Slot{};
    m_kinds[hole] = 0;
}

#pragma once

#include <cstdint>
#include <vector>

#include "platform/Object.h"

// Every character unit of the kind registries by server id, in one flat table, so that finding
// a unit by id is one probe instead of a walk through each registry's map in turn. A registry
// joins with its kind (UnitMap); an id held by two registries at once is marked shared, and the
// one who asks goes through the registries in their order for it.
class UnitIndex {
public:
    // The registries' order of precedence; None keeps a map out of the index.
    enum class Kind : std::uint8_t { None = 0, Player, Monster, Pet, Npc, Carriage };

    struct Hit {
        Engine::detail::Handle handle;  // of the unit, when not shared
        bool shared = false;
    };

    static UnitIndex& Get();

    void Add(std::int64_t id, Kind kind, Engine::detail::Handle unit);
    void Remove(std::int64_t id, Kind kind);
    // False when no registry holds the id.
    bool Find(std::int64_t id, Hit& hit) const {
        if (m_slots.empty())
            return false;
        for (std::size_t i = Home(id);; i = (i + 1) & m_mask) {
            const Slot& s = m_slots[i];
            if (s.handle.generation == 0)
                return false;
            if (s.id == id) {
                hit.shared = s.handle.index == 0;
                hit.handle = hit.shared ? Engine::detail::Handle{} : s.handle;
                return true;
            }
        }
    }
    // Starts fetching what Find(id) and resolving its handle read: step 0 the id's slot, step 1
    // (the slot fetched by then) the handle's entry.
    void Prefetch(std::int64_t id, int step) const noexcept {
        if (m_slots.empty())
            return;
        std::size_t i = Home(id);
        if (step == 0) {
            __builtin_prefetch(&m_slots[i]);
            return;
        }
        for (; m_slots[i].handle.generation != 0; i = (i + 1) & m_mask)
            if (m_slots[i].id == id) {
                Engine::detail::Handles::Prefetch(m_slots[i].handle);
                return;
            }
    }
    std::size_t size() const noexcept { return m_count; }

private:
    // 16 bytes, four to a line, none across two: a look-up reads one line of the table. A free
    // slot's handle has generation 0, which no live object's has; a shared id's has slot 0, which
    // no object's has. Which kinds hold an id lies apart (m_kinds, by the same place), as only
    // adding and removing read it.
    struct Slot {
        std::int64_t id = 0;
        Engine::detail::Handle handle;
    };
    static constexpr Engine::detail::Handle kShared{0, 1};

    std::size_t Home(std::int64_t id) const noexcept {
        std::uint64_t x = static_cast<std::uint64_t>(id);
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<std::size_t>(x) & m_mask;
    }
    void Grow();

    std::vector<Slot> m_slots;
    // Per slot: a bit per kind holding its id; 0 where the slot is free.
    std::vector<std::uint8_t> m_kinds;
    std::size_t m_mask = 0;
    std::size_t m_count = 0;
};

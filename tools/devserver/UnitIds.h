#pragma once

#include <cstdint>

namespace DevServer {

// Server object ids carry their kind in bits 47 to 51; the client tells drops and traps from
// character units by it.
enum class UnitKind : std::int64_t { Player = 1, Monster = 2, Npc = 3, Pet = 4, Drop = 6, Trap = 12 };

inline constexpr int kKindShift = 47;
inline constexpr std::int64_t kSerialMask = (std::int64_t{1} << kKindShift) - 1;

constexpr std::int64_t MakeUnitId(UnitKind kind, std::int64_t serial) {
    return (static_cast<std::int64_t>(kind) << kKindShift) | (serial & kSerialMask);
}
constexpr std::int64_t KindOf(std::int64_t id) {
    return (id >> kKindShift) & 31;
}
constexpr std::int64_t SerialOf(std::int64_t id) {
    return id & kSerialMask;
}

}  // namespace DevServer

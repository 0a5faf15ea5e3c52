/*
 * Keeps named secrets in an in-memory map, where storing under an existing name replaces its
 * value.
 */
#include "platform/MemoryProtectedStorage.h"

namespace Engine {

bool MemoryProtectedStorage::Store(std::string_view name, std::string_view secret) {
    // A refused store leaves any earlier value in place.
    if (m_failStores)
        return false;
    m_values.insert_or_assign(std::string(name), std::string(secret));
    return true;
}

std::optional<std::string> MemoryProtectedStorage::Read(std::string_view name) {
    auto it = m_values.find(name);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

bool MemoryProtectedStorage::Delete(std::string_view name) {
    auto it = m_values.find(name);
    // False tells the caller that nothing was stored under the name.
    if (it == m_values.end())
        return false;
    m_values.erase(it);
    return true;
}

}  // namespace Engine

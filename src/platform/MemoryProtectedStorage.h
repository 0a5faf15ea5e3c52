#pragma once

#include <functional>
#include <map>

#include "platform/ProtectedStorage.h"

namespace Engine {

// Protected storage kept in memory for this run only: the test double, and the default
// until the program installs the real one.
class MemoryProtectedStorage : public ProtectedStorage {
public:
    bool Store(std::string_view name, std::string_view secret) override;
    std::optional<std::string> Read(std::string_view name) override;
    bool Delete(std::string_view name) override;

    std::size_t size() const { return m_values.size(); }
    // Plays a storage that cannot keep anything (a locked keystore): every store fails.
    void set_failStores(bool fail) { m_failStores = fail; }

private:
    bool m_failStores = false;
    std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace Engine

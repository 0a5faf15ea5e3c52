#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Storage for secrets (the remembered password), by name. Values are kept encrypted at rest
// and are never logged; a value that cannot be decrypted is an error, never answered.
//
// Instance() answers the installed storage (SodiumProtectedStorage in the program,
// MemoryProtectedStorage in tests). Until one is installed it is an in-memory storage that
// warns, at its first store, that nothing is kept beyond this run. Main thread only.
class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    // False (logged) when the value could not be kept.
    virtual bool Store(std::string_view name, std::string_view secret) = 0;
    // Nothing when no value is stored under the name, or when it cannot be read (logged).
    virtual std::optional<std::string> Read(std::string_view name) = 0;
    // False when there was no value under the name or it could not be deleted (logged).
    virtual bool Delete(std::string_view name) = 0;

    static ProtectedStorage& Instance();
    static void Install(std::unique_ptr<ProtectedStorage> storage);
    static void Reset();
};

}  // namespace Engine

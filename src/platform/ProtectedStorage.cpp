/*
 * Keeps the one current storage in a slot that the static calls share. Instance() fills an empty
 * slot with an in-memory fallback; Install() and Reset() destroy what the slot held, so a
 * reference from an earlier Instance() must not outlive them.
 */
#include "platform/ProtectedStorage.h"

#include "platform/Log.h"
#include "platform/MemoryProtectedStorage.h"

namespace Engine {
namespace {

class UninstalledProtectedStorage : public MemoryProtectedStorage {
public:
    bool Store(std::string_view name, std::string_view secret) override {
        if (!m_warned) {
            // The flag lives in the object, so a fallback made after Reset() warns again.
            m_warned = true;
            Log::Warning("Protected storage: none is installed; secrets are kept for this run only");
        }
        return MemoryProtectedStorage::Store(name, secret);
    }

private:
    bool m_warned = false;
};

std::unique_ptr<ProtectedStorage>& Slot() {
    static std::unique_ptr<ProtectedStorage> slot;
    return slot;
}

}  // namespace

ProtectedStorage& ProtectedStorage::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<UninstalledProtectedStorage>();
    return *slot;
}

void ProtectedStorage::Install(std::unique_ptr<ProtectedStorage> storage) {
    Slot() = std::move(storage);
}

void ProtectedStorage::Reset() {
    Slot().reset();
}

}  // namespace Engine

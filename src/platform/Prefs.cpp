/*
 * Keeps the process's one preference store, making an in-memory stand-by on first use if none was
 * installed.
 */
#include "platform/Prefs.h"

#include "platform/Log.h"
#include "platform/MemoryPrefs.h"

namespace Engine {
namespace {

// The store answered before the program installs one: it works, but keeps nothing.
class UninstalledPrefs : public MemoryPrefs {
public:
    bool Save() override {
        if (!m_warned) {
            m_warned = true;
            Log::Warning("Prefs: no preference store is installed; saved values are kept in memory only");
        }
        return MemoryPrefs::Save();
    }

private:
    bool m_warned = false;
};

// A local static, so the slot exists whenever it is first asked for, even during static
// initialisation.
std::unique_ptr<Prefs>& Slot() {
    static std::unique_ptr<Prefs> slot;
    return slot;
}

}  // namespace

Prefs& Prefs::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<UninstalledPrefs>();
    return *slot;
}

void Prefs::Install(std::unique_ptr<Prefs> prefs) {
    // Destroys the previous store, so references from Instance() end here.
    Slot() = std::move(prefs);
}

void Prefs::Reset() {
    Slot().reset();
}

}  // namespace Engine

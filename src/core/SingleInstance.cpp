#include "core/SingleInstance.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/Singletons.h"

namespace SingleInstanceDetail {
namespace {

using Key = std::pair<Copy, std::string>;

// Slots are looked up once per type and module, so a lock here costs nothing per access.
std::mutex& SlotsMutex() {
    static auto* m = new std::mutex;
    return *m;
}

template <class Slot>
std::map<Key, std::unique_ptr<Slot>>& Slots() {
    static auto* slots = new std::map<Key, std::unique_ptr<Slot>>;
    return *slots;
}

template <class Slot, class Forget>
Slot& SlotFor(Copy copy, const std::type_info& type, Forget forget) {
    std::lock_guard lock(SlotsMutex());
    auto& slots = Slots<Slot>();
    // Type names, not type_info addresses: the module's type_info objects are its own copies.
    Key key{copy, type.name()};
    auto it = slots.find(key);
    if (it == slots.end()) {
        it = slots.emplace(std::move(key), std::make_unique<Slot>()).first;
        Slot* slot = it->second.get();
        Engine::Singletons::AddReset([slot, forget] { forget(*slot); });
    }
    return *it->second;
}

}  // namespace

PlainSlot& PlainSlotFor(Copy copy, const std::type_info& type) {
    return SlotFor<PlainSlot>(copy, type, [](PlainSlot& s) {
        // Moved out first: a destructor that reaches another singleton finds a consistent slot.
        std::shared_ptr<void> old = std::move(s.instance);
        s.instance.reset();
        s.creating = false;
    });
}

ComponentSlot& ComponentSlotFor(Copy copy, const std::type_info& type) {
    return SlotFor<ComponentSlot>(copy, type, [](ComponentSlot& s) { s.instance.Reset(); });
}

void CreatePlain(PlainSlot& slot, const std::type_info& type, std::shared_ptr<void> (*make)()) {
    // A constructor that reaches its own instance would start the creation again and again.
    if (slot.creating)
        ThrowReentrantCreation(type);
    slot.creating = true;
    std::shared_ptr<void> made;
    try {
        made = make();
    } catch (...) {
        slot.creating = false;
        throw;
    }
    slot.creating = false;
    slot.instance = std::move(made);
}

void ThrowReentrantCreation(const std::type_info& type) {
    throw std::logic_error("singleton " + Engine::ClassRegistry::TypeName(type) +
                           " reached its own instance while it was being made");
}

}  // namespace SingleInstanceDetail

#pragma once

#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/HandlerId.h"
#include "platform/Object.h"

namespace OrrinCommon {

// AddEvent with a handler whose arguments differ from those the key's chain already takes.
class EventSignatureError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace EventDetail {

using OrrinCommon::HandlerId;

template <class F>
HandlerId MakeId(const void* target, const F& function) {
    return HandlerId::Of(target, function);
}

template <class... A>
using Invoker = std::function<void(const A&...)>;

struct Entry {
    HandlerId id;
    std::type_index signature = typeid(void);
    std::shared_ptr<const void> invoker;  // an Invoker<A...> of the signature
    Engine::detail::Handle owner;         // liveness of an owner that is a scene object or component
    bool tracksOwner = false;
};

using Chain = std::vector<Entry>;

template <class... A>
std::type_index SignatureOf() {
    return typeid(void (*)(std::decay_t<A>...));
}

template <class T>
void TrackOwner(Entry& e, T* target) {
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        if (target) {
            e.owner = static_cast<const Engine::Object*>(target)->handle();
            e.tracksOwner = true;
        }
    }
}

using ChainMap = std::unordered_map<int, std::shared_ptr<Chain>>;
// Calls one entry's invoker with a raise's arguments, kept as a tuple of references.
using CallEntry = void (*)(const Entry& entry, const void* args);

// A raise, made once for every key type and signature: calls a snapshot of the key's chain.
// Entries without a target are skipped when `needsTarget`; a chain of another signature is not
// called (logged once); a handler's error is logged and the others run.
void Raise(const ChainMap& chains, int key, std::type_index signature, bool needsTarget,
           std::string (*keyName)(int), CallEntry call, const void* args);

void LogNoTarget(const std::string& keyName);
void LogHandlerError(const std::string& keyName, const std::string& error);
// A raise whose arguments no handler of the key takes reaches no one: said once per key and pair.
void LogSignatureMismatch(const std::string& keyName, std::type_index raised, std::type_index handled);
std::string DescribeCurrentException();

}  // namespace EventDetail

// A typed event hub keyed by the enumeration Type: one handler chain of one signature per key.
// A raise calls a snapshot of the chain taken as it starts: a handler removed meanwhile is still
// called, one added meanwhile is first called by the next raise, and one whose owner (a scene object
// or component) has been destroyed is skipped. A handler's error is logged and the others run.
// Main thread only.
//
// The key's name in log lines comes from an ADL-visible `std::string ToString(Type)`, else its value.
template <class Type>
class EventControler {
    static_assert(std::is_enum_v<Type>);

public:
    EventControler() = default;
    EventControler(const EventControler&) = delete;
    EventControler& operator=(const EventControler&) = delete;

    // A method bound to its object. Adding the same handler twice makes it run twice per raise.
    // A chain of another signature refuses it: silently for no arguments, with EventSignatureError
    // for one to four.
    template <class T, class C, class... A>
    requires std::is_base_of_v<C, T>
    void AddEvent(Type eventName, T* target, void (C::*method)(A...)) {
        static_assert(sizeof...(A) <= 4);
        EventDetail::Entry e =
            MakeEntry<A...>(EventDetail::MakeId(static_cast<const void*>(target), method),
                            [target, method](const std::decay_t<A>&... args) { (target->*method)(args...); });
        EventDetail::TrackOwner(e, target);
        Add(eventName, std::move(e), sizeof...(A) == 0);
    }
    // A free function: it has no target, so only the four-argument form ever calls it.
    template <class... A>
    void AddEvent(Type eventName, void (*function)(A...)) {
        static_assert(sizeof...(A) <= 4);
        Add(eventName,
            MakeEntry<A...>(EventDetail::MakeId(nullptr, function),
                            [function](const std::decay_t<A>&... args) { function(args...); }),
            sizeof...(A) == 0);
    }
    // A callable bound to `owner` and told apart from the owner's other callables by `tag`; remove
    // it with the same owner and tag. The owner is tracked when it is a scene object or component.
    template <class... A, class Owner, class F>
    void AddEvent(Type eventName, Owner* owner, const void* tag, F&& function) {
        static_assert(sizeof...(A) <= 4);
        EventDetail::Entry e =
            MakeEntry<A...>(EventDetail::MakeId(static_cast<const void*>(owner), tag),
                            EventDetail::Invoker<std::decay_t<A>...>(std::forward<F>(function)));
        EventDetail::TrackOwner(e, owner);
        Add(eventName, std::move(e), sizeof...(A) == 0);
    }

    // Removes the most recently added equal handler; nothing when there is none.
    template <class T, class C, class... A>
    void RemoveEvent(Type eventName, T* target, void (C::*method)(A...)) {
        Remove<A...>(eventName, EventDetail::MakeId(static_cast<const void*>(target), method));
    }
    template <class... A>
    void RemoveEvent(Type eventName, void (*function)(A...)) {
        Remove<A...>(eventName, EventDetail::MakeId(nullptr, function));
    }
    template <class... A, class Owner>
    void RemoveEvent(Type eventName, Owner* owner, const void* tag) {
        Remove<A...>(eventName, EventDetail::MakeId(static_cast<const void*>(owner), tag));
    }

    // The argument types select the handlers: a chain of another signature is not called. Name the
    // types to raise a chain whose arguments differ from what the call would deduce:
    //   hub.OnEvent<std::int64_t>(key, 5);
    template <class... A>
    void OnEvent(Type eventName, const A&... args) {
        static_assert(sizeof...(A) <= 4);
        const std::tuple<const A&...> packed(args...);
        EventDetail::Raise(m_eventMap, static_cast<int>(eventName), EventDetail::SignatureOf<A...>(),
                           sizeof...(A) < 4, &KeyNameOf, &CallWith<A...>, &packed);
    }

    void Clear() { m_eventMap.clear(); }

    // Handlers in the key's chain (0 when the key is absent).
    std::size_t HandlerCount(Type eventName) const {
        auto it = m_eventMap.find(static_cast<int>(eventName));
        return it == m_eventMap.end() || !it->second ? 0 : it->second->size();
    }
    bool HasKey(Type eventName) const { return m_eventMap.count(static_cast<int>(eventName)) != 0; }
    // The key's chain as it stands now (null when the key is absent); later adds and removes
    // never change a snapshot already handed out.
    std::shared_ptr<const EventDetail::Chain> Snapshot(Type eventName) const {
        auto it = m_eventMap.find(static_cast<int>(eventName));
        return it == m_eventMap.end() ? nullptr : it->second;
    }

    static std::string KeyName(Type key) {
        if constexpr (requires { ToString(key); }) {
            return ToString(key);
        } else {
            return std::to_string(static_cast<long long>(key));
        }
    }

private:
    static std::string KeyNameOf(int key) { return KeyName(static_cast<Type>(key)); }

    template <class... A>
    static void CallWith(const EventDetail::Entry& entry, const void* args) {
        const auto& invoker =
            *static_cast<const EventDetail::Invoker<std::decay_t<A>...>*>(entry.invoker.get());
        std::apply(invoker, *static_cast<const std::tuple<const A&...>*>(args));
    }

    template <class... A, class F>
    static EventDetail::Entry MakeEntry(EventDetail::HandlerId id, F&& invoker) {
        EventDetail::Entry e;
        e.id = id;
        e.signature = EventDetail::SignatureOf<A...>();
        // The shared block is made from the invoker, not from the handler: once per signature, not
        // once per handler type in every file that adds one.
        using Invoker = EventDetail::Invoker<std::decay_t<A>...>;
        e.invoker = std::make_shared<const Invoker>(Invoker(std::forward<F>(invoker)));
        return e;
    }

    // A chain that a raise or a snapshot still holds is copied before it changes.
    static EventDetail::Chain& Writable(std::shared_ptr<EventDetail::Chain>& chain) {
        if (!chain || chain.use_count() > 1)
            chain = std::make_shared<EventDetail::Chain>(chain ? *chain : EventDetail::Chain{});
        return *chain;
    }

    void Add(Type eventName, EventDetail::Entry entry, bool silentMismatch) {
        auto& chain = m_eventMap[static_cast<int>(eventName)];
        if (chain && !chain->empty() && chain->front().signature != entry.signature) {
            if (silentMismatch)
                return;
            throw EventSignatureError("AddEvent: the handlers of " + KeyName(eventName) +
                                      " take other arguments");
        }
        Writable(chain).push_back(std::move(entry));
    }

    template <class... A>
    void Remove(Type eventName, const EventDetail::HandlerId& id) {
        auto it = m_eventMap.find(static_cast<int>(eventName));
        if (it == m_eventMap.end() || !it->second)
            return;
        const std::type_index signature = EventDetail::SignatureOf<A...>();
        const auto& chain = *it->second;
        for (std::size_t i = chain.size(); i-- > 0;) {
            if (chain[i].signature == signature && chain[i].id == id) {
                auto& writable = Writable(it->second);
                writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    // Owned mutable here; raises and snapshots only ever see them as const.
    EventDetail::ChainMap m_eventMap;
};

}  // namespace OrrinCommon

#pragma once

// Registration points through which a lower part calls a higher one without including it: the
// lower part owns the point (a function returning a function-local static, so it exists before any
// registrant runs), and the owning feature fills it from its own file with ORRIN_REGISTER.

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Hooks {

// One slot: the last filler wins; called empty it does nothing and returns a value-made R.
template <class Sig>
class Hook;

template <class R, class... A>
class Hook<R(A...)> {
public:
    void Set(std::function<R(A...)> fn) { m_fn = std::move(fn); }
    explicit operator bool() const { return static_cast<bool>(m_fn); }
    R operator()(A... args) const {
        if (!m_fn) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return m_fn(std::forward<A>(args)...);
    }

private:
    std::function<R(A...)> m_fn;
};

// Every filler is called; for points where the fillers' order does not matter.
template <class Sig>
class HookList;

template <class... A>
class HookList<void(A...)> {
public:
    void Add(std::function<void(A...)> fn) { m_fns.push_back(std::move(fn)); }
    void operator()(A... args) const {
        for (const auto& fn : m_fns)
            fn(args...);
    }
    std::size_t size() const { return m_fns.size(); }

private:
    std::vector<std::function<void(A...)>> m_fns;
};

// One handler per key (an item kind, a command, a function type).
template <class Key, class Sig>
class HookTable {
public:
    void Set(Key key, std::function<Sig> fn) { m_fns[std::move(key)] = std::move(fn); }
    const std::function<Sig>* Find(const Key& key) const {
        auto it = m_fns.find(key);
        return it == m_fns.end() ? nullptr : &it->second;
    }

private:
    std::map<Key, std::function<Sig>> m_fns;
};

// Named steps run in an order the owner states in one place; the features fill the steps. A step
// that throws is reported and the next still runs.
class OrderedSteps {
public:
    explicit OrderedSteps(std::vector<std::string> order) : m_order(std::move(order)) {}

    // A name outside the order is a programming fault, caught at load.
    void Register(std::string_view name, std::function<void()> fn) {
        for (std::size_t i = 0; i < m_order.size(); ++i) {
            if (m_order[i] == name) {
                m_steps[i] = std::move(fn);
                return;
            }
        }
        throw std::logic_error("no step named " + std::string(name));
    }

    // Runs the filled steps in order; `onError(name, what)` hears a step that threw.
    template <class OnError>
    void Run(OnError&& onError) const {
        for (std::size_t i = 0; i < m_order.size(); ++i) {
            auto it = m_steps.find(i);
            if (it == m_steps.end())
                continue;
            try {
                it->second();
            } catch (const std::exception& e) {
                onError(m_order[i], e.what());
            }
        }
    }

    const std::vector<std::string>& Order() const { return m_order; }
    // The names no feature filled.
    std::vector<std::string> Missing() const {
        std::vector<std::string> missing;
        for (std::size_t i = 0; i < m_order.size(); ++i)
            if (!m_steps.count(i))
                missing.push_back(m_order[i]);
        return missing;
    }

private:
    std::vector<std::string> m_order;
    std::map<std::size_t, std::function<void()>> m_steps;
};

}  // namespace Hooks

#define ORRIN_HOOKS_CAT_(a, b) a##b
#define ORRIN_HOOKS_CAT(a, b) ORRIN_HOOKS_CAT_(a, b)
#define ORRIN_REGISTER_(name)                                                         \
    static void name();                                                               \
    [[maybe_unused]] static const bool ORRIN_HOOKS_CAT(name, _done) = (name(), true); \
    static void name()
// Runs the block that follows while the library loads:
//   ORRIN_REGISTER { SomeLowerPart::OnThing().Add([] { Feature::instance().Thing(); }); }
// The name is unique within a translation unit, so two registrations may share a batch.
#define ORRIN_REGISTER ORRIN_REGISTER_(ORRIN_HOOKS_CAT(orrinRegister_, __COUNTER__))

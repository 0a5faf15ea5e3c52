#pragma once

#include <functional>
#include <utility>

#include "core/HandlerId.h"

namespace OrrinCommon {

// A callback with an identity, for code that compares callbacks: a method bound to its object, a
// free function, or a callable known by its owner and a tag. A plain callable has no identity and
// equals no other callback.
template <class... A>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    requires std::is_invocable_v<F, A...> Callback(F f) : m_fn(std::move(f)) {}

    template <class T, class C>
    static Callback Bind(T* target, void (C::*method)(A...)) {
        Callback c;
        c.m_fn = [target, method](A... args) { (target->*method)(args...); };
        c.m_id = HandlerId::Of(static_cast<const void*>(target), method);
        c.m_hasId = true;
        return c;
    }
    static Callback Free(void (*function)(A...)) {
        Callback c;
        c.m_fn = function;
        c.m_id = HandlerId::Of(nullptr, function);
        c.m_hasId = true;
        return c;
    }
    template <class F>
    static Callback Tagged(const void* owner, const void* tag, F f) {
        Callback c;
        c.m_fn = std::move(f);
        c.m_id = HandlerId::Of(owner, tag);
        c.m_hasId = true;
        return c;
    }

    explicit operator bool() const { return static_cast<bool>(m_fn); }
    void operator()(A... args) const { m_fn(args...); }
    // Both set and the same target and function.
    bool SameAs(const Callback& other) const {
        return m_fn && other.m_fn && m_hasId && other.m_hasId && m_id == other.m_id;
    }

private:
    std::function<void(A...)> m_fn;
    HandlerId m_id;
    bool m_hasId = false;
};

}  // namespace OrrinCommon

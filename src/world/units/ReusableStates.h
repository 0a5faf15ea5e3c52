#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

// A few state objects of one kind that a unit hands to its machine again and again, so that a
// request made every few seconds allocates nothing once the unit has made it a few times. A state
// is handed out again only when nobody else holds it: not the machine (current, pending or
// previous), not the unit's queue, not a caller. S is set up by its constructor, and afresh by
// S::Reuse with the same arguments.
template <class S, std::size_t N = 3>
class ReusableStates {
public:
    template <class... A>
    std::shared_ptr<S> Take(const A&... args) {
        for (std::shared_ptr<S>& s : m_states)
            if (s && s.use_count() == 1) {
                s->Reuse(args...);
                return s;
            }
        for (std::shared_ptr<S>& s : m_states)
            if (!s) {
                s = std::make_shared<S>(args...);
                return s;
            }
        // Every kept one is in use: this one is not kept.
        return std::make_shared<S>(args...);
    }

private:
    std::array<std::shared_ptr<S>, N> m_states;
};

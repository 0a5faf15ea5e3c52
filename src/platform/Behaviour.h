#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace Engine {

namespace detail {
class Scheduler;
}

// A component with an enabled flag, routines and delayed calls.
class Behaviour : public Component {
public:
    bool enabled() const noexcept { return enabledSelf(); }
    void set_enabled(bool enabled) { SetEnabledSelf(enabled); }

    // Runs the routine at once up to its first wait. Refused (a warning, an empty handle) while
    // the behaviour is not active and enabled: it would be stopped straight away.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    std::size_t routineCount() const noexcept { return m_routineCount; }

    // Calls after `delay` seconds of scaled time, then every `repeatRate` seconds when it is above
    // zero, at most once per frame, in the routine phase (before the routines). A call keyed by
    // name and given no function calls the registered method of that name (ClassRegistry).
    // Delayed calls run whether or not the behaviour is enabled; destroying it cancels them.
    void Invoke(std::string name, float delay, std::function<void()> call = {});
    void InvokeRepeating(std::string name, float delay, float repeatRate, std::function<void()> call = {});
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Behaviour();

private:
    friend class detail::World;
    friend struct detail::RoutineState;
    friend class detail::Scheduler;
    std::uint32_t m_routineCount = 0;
    std::uint32_t m_invokeCount = 0;
};

}  // namespace Engine

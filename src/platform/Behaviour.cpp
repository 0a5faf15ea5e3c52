/*
 * Checks requests for routines and delayed calls, then hands them to the one scheduler under this
 * behaviour's pointer. The variants without a name pass null where the named ones pass a key.
 */
#include "platform/Behaviour.h"

#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

namespace Engine {

Behaviour::Behaviour() = default;

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine.valid())
        return {};
    if (!WantsEnabled()) {
        Log::Warning(ToString() + ": a routine cannot start while the behaviour is inactive or disabled");
        return {};
    }
    return RoutineHandle(detail::Scheduler::Get().Start(this, std::move(routine)));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (handle.valid())
        detail::Scheduler::Get().Stop(handle.id());
}

void Behaviour::StopAllRoutines() {
    detail::Scheduler::Get().StopAll(this);
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> call) {
    // A repeat rate of 0 makes it a single call.
    InvokeRepeating(std::move(name), delay, 0, std::move(call));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float repeatRate, std::function<void()> call) {
    // A behaviour that is no longer alive is turned away silently, before any lookup or log.
    if (!alive())
        return;
    // Only a call without a function needs a registered method, so a wrong name is logged at the
    // request, not when the call falls due.
    if (!call) {
        const ClassDef* def = ClassRegistry::Find(*this);
        if (!def || !def->FindMethod(name)) {
            Log::Error(ToString() + ": no registered method \"" + name + "\" to call later");
            return;
        }
    }
    detail::Scheduler::Get().AddCall(this, std::move(name), delay, repeatRate, std::move(call));
}

void Behaviour::CancelInvoke(std::string_view name) {
    // The scheduler takes a pointer to a string, so the view is copied into one that lasts through
    // the call.
    std::string key(name);
    detail::Scheduler::Get().CancelCalls(this, &key);
}

void Behaviour::CancelInvoke() {
    detail::Scheduler::Get().CancelCalls(this, nullptr);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    std::string key(name);
    return detail::Scheduler::Get().HasCall(this, &key);
}

bool Behaviour::IsInvoking() const {
    return detail::Scheduler::Get().HasCall(this, nullptr);
}

}  // namespace Engine

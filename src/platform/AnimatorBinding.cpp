/*
 * Resets an animator to its starting state and remembers it, by handle, in one list shared by the
 * whole program. Rebind adds to that list, and IsInitialized searches it once the animator proves
 * active and enabled.
 */
#include "platform/AnimatorBinding.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Animator.h"

namespace Engine {
namespace {

// The animators rebound so far; entries of destroyed ones no longer resolve and are dropped.
std::vector<detail::Handle>& Bound() {
    static std::vector<detail::Handle> bound;
    return bound;
}

void Prune() {
    auto& bound = Bound();
    bound.erase(
        std::remove_if(bound.begin(), bound.end(),
                       [](const detail::Handle& h) { return detail::Handles::Resolve(h) == nullptr; }),
        bound.end());
}

}  // namespace

bool AnimatorBinding::IsInitialized(const Animator& animator) {
    if (!animator.isActiveAndEnabled())
        return false;
    const auto& bound = Bound();
    return std::find(bound.begin(), bound.end(), animator.handle()) != bound.end();
}

void AnimatorBinding::Rebind(Animator& animator) {
    // Names and types are copied first, so the setters do not run while the animator's own
    // parameter list is being walked.
    std::vector<std::pair<std::string, Animator::ParameterType>> parameters;
    for (const Animator::Parameter& p : animator.parameters())
        parameters.emplace_back(p.name, p.type);
    for (const auto& [name, type] : parameters) {
        switch (type) {
            case Animator::ParameterType::Float:
                animator.SetFloat(name, 0);
                break;
            case Animator::ParameterType::Int:
                animator.SetInteger(name, 0);
                break;
            case Animator::ParameterType::Bool:
                animator.SetBool(name, false);
                break;
            case Animator::ParameterType::Trigger:
                animator.ResetTrigger(name);
                break;
        }
    }
    // Lowering a bool above can make another clip's state current, so the default clip is
    // restarted only after the parameters are reset.
    animator.Stop();
    animator.Play();
    // An inactive animator is still reset but not added; an entry from an earlier rebind stays.
    if (!animator.isActiveAndEnabled())
        return;
    Prune();
    if (!IsInitialized(animator))
        Bound().push_back(animator.handle());
}

}  // namespace Engine

/*
 * Queues callables under a lock and runs them in Update after moving them out, so that no lock is
 * held while they run. Plain actions and one-argument ones wait in separate lists, and what a
 * failed drain did not reach waits in m_leftOver.
 */
#include "core/ActionList.h"

void ActionList::Add(Action action) {
    if (!action)
        return;
    std::lock_guard lock(m_lock);
    m_action.push_back(std::move(action));
}

void ActionList::Add(const void* owner, const void* tag, ActionArg action, std::any o) {
    if (!action)
        return;
    AddArg(OrrinCommon::HandlerId::Of(owner, tag),
           [action = std::move(action), o = std::move(o)] { action(o); });
}

// The search and the insert share one lock, so two workers adding the same id cannot both get in.
void ActionList::AddArg(OrrinCommon::HandlerId id, Action call) {
    std::lock_guard lock(m_lock);
    for (const ArgEntry& e : m_actionArgs)
        if (e.id == id)
            return;
    m_actionArgs.push_back({id, std::move(call)});
}

void ActionList::Update() {
    std::vector<Action> run = std::move(m_leftOver);
    m_leftOver.clear();
    {
        std::lock_guard lock(m_lock);
        run.reserve(run.size() + m_action.size() + m_actionArgs.size());
        for (Action& a : m_action)
            run.push_back(std::move(a));
        for (ArgEntry& e : m_actionArgs)
            run.push_back(std::move(e.call));
        m_action.clear();
        // The ids are gone before anything runs, so an action can queue itself again for the next
        // drain.
        m_actionArgs.clear();
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
        try {
            run[i]();
        } catch (...) {
            // If the second of three actions throws, only the third is kept; the first and the
            // failed one are not run again.
            m_leftOver.assign(std::make_move_iterator(run.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                              std::make_move_iterator(run.end()));
            throw;
        }
    }
}

std::size_t ActionList::PendingCount() const {
    std::lock_guard lock(m_lock);
    return m_action.size() + m_actionArgs.size() + m_leftOver.size();
}

void ActionList::Exe(Action& slot) {
    if (!slot)
        return;
    // The running callable must not live in the slot it may overwrite; once it returns the slot
    // is cleared, an action it stored meanwhile included, and a failed one goes back unless it
    // stored another.
    Action run = std::move(slot);
    slot = nullptr;
    try {
        run();
    } catch (...) {
        if (!slot)
            slot = std::move(run);
        throw;
    }
    slot = nullptr;
}

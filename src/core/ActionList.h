#pragma once

#include <any>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "core/HandlerId.h"
#include "core/SingleInstance.h"

// Hands work from the socket worker threads to the main thread. Workers queue with Add; the
// network-check object drains the list once per frame on the main thread, running the actions
// outside the lock, so an action may queue more and a worker never waits on one. The one-shot
// slots are the main thread's alone.
class ActionList : public SingleInstance::SingleInstance<ActionList> {
public:
    using Action = std::function<void()>;
    using ActionArg = std::function<void(const std::any&)>;

    // Queued as often as it is added; an empty action is ignored.
    void Add(Action action);
    // A one-argument action has at most one pending entry: while one waits, the first argument
    // wins and later ones are dropped. The action is known by its target and method.
    template <class T, class C, class A>
    void Add(T* target, void (C::*method)(A), std::decay_t<A> o) {
        if (!target || !method)
            return;
        AddArg(OrrinCommon::HandlerId::Of(static_cast<const void*>(target), method),
               [target, method, o = std::move(o)] { (target->*method)(o); });
    }
    // A callable known by its owner and a tag the owner chooses.
    void Add(const void* owner, const void* tag, ActionArg action, std::any o);

    // Runs the argument-less actions in queue order, then the one-argument ones. An action's error
    // ends the drain and reaches the caller; the entries it had not reached yet are run by the next
    // drain, ahead of newer ones.
    void Update();

    void SetLoginServer(Action loginServer) { m_loginServer = std::move(loginServer); }
    void SetGameServer(Action gameServer) { m_gameServer = std::move(gameServer); }
    // Run the stored action once and then clear the slot: one it stores while it runs is lost with
    // it, and one that fails stays stored (or the one it stored before failing).
    // The login-server action is also kept as the one its connection asked for: a connection that
    // broke before the login server could answer it hands it to the retry's (RestoreLoginServer).
    void ExeLoginServer() {
        if (m_loginServer)
            m_lastLoginServer = m_loginServer;
        Exe(m_loginServer);
    }
    // The last login-server action run goes back in the slot, unless another is stored.
    void RestoreLoginServer() {
        if (!m_loginServer)
            m_loginServer = m_lastLoginServer;
    }
    void ExeGameServer() { Exe(m_gameServer); }

    std::size_t PendingCount() const;

private:
    struct ArgEntry {
        OrrinCommon::HandlerId id;
        Action call;
    };

    void AddArg(OrrinCommon::HandlerId id, Action call);
    static void Exe(Action& slot);

    std::vector<Action> m_action;
    std::vector<ArgEntry> m_actionArgs;
    Action m_loginServer;
    Action m_lastLoginServer;
    Action m_gameServer;
    mutable std::mutex m_lock;
    // Taken for a drain and not yet run when an action failed.
    std::vector<Action> m_leftOver;
};

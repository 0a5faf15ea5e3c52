#include "net/AnswerWatch.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <vector>

#include "platform/Time.h"

namespace AnswerWatch {

namespace {

struct Pair {
    int request;
    int answer;
};
// Sorted by request.
constexpr Pair kAnswers[] = {
#include "net/RequestAnswers.inc"
};

struct Waiting {
    int request;
    int answer;
    double due;
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::vector<Waiting>& Watches() {
    static std::vector<Waiting> watches;
    return watches;
}
// Read by the socket thread at every frame: nothing watched costs one load.
std::atomic<bool> g_watching{false};
// Set while a lost connection's hint stands; the next frame heard clears it.
std::atomic<bool> g_lost{false};

}  // namespace

int AnswerOf(int requestId) {
    const auto it = std::lower_bound(std::begin(kAnswers), std::end(kAnswers), requestId,
                                     [](const Pair& p, int id) { return p.request < id; });
    return it != std::end(kAnswers) && it->request == requestId ? it->answer : 0;
}

void Sent(int requestId) {
    Watch(requestId, Engine::Time::realTimeAsDouble());
}

void Watch(int requestId, double now) {
    const int answer = AnswerOf(requestId);
    if (answer == 0 || g_lost.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(Lock());
    auto& watches = Watches();
    // Each request sent waits for an answer of its own: a second tap before the first answer is
    // answered again by the server.
    watches.push_back({requestId, answer, now + kWaitSeconds});
    g_watching.store(true, std::memory_order_release);
}

void Heard(int id) {
    g_lost.store(false, std::memory_order_release);
    if (!g_watching.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(Lock());
    auto& watches = Watches();
    // One answer ends one wait, the oldest of those it answers: of two requests waiting on the
    // same answer, the one never answered still ends in the player's message.
    const auto oldest =
        std::min_element(watches.begin(), watches.end(), [id](const Waiting& a, const Waiting& b) {
            if ((a.answer == id) != (b.answer == id))
                return a.answer == id;
            return a.due < b.due;
        });
    if (oldest != watches.end() && oldest->answer == id)
        watches.erase(oldest);
    g_watching.store(!watches.empty(), std::memory_order_release);
}

void Tick() {
    if (g_watching.load(std::memory_order_acquire))
        TickAt(Engine::Time::realTimeAsDouble());
}

void TickAt(double now) {
    if (!g_watching.load(std::memory_order_acquire))
        return;
    std::vector<int> due;
    {
        std::lock_guard<std::mutex> lock(Lock());
        auto& watches = Watches();
        for (const Waiting& w : watches)
            if (w.due <= now)
                due.push_back(w.request);
        std::erase_if(watches, [now](const Waiting& w) { return w.due <= now; });
        g_watching.store(!watches.empty(), std::memory_order_release);
    }
    // Outside the lock: the message may send or watch again.
    for (const int request : due)
        NoAnswer()(request);
}

void Clear() {
    std::lock_guard<std::mutex> lock(Lock());
    Watches().clear();
    g_watching.store(false, std::memory_order_release);
}

void Lost() {
    Clear();
    g_lost.store(true, std::memory_order_release);
}

Hooks::Hook<void(int requestId)>& NoAnswer() {
    static Hooks::Hook<void(int)> hook;
    return hook;
}

}  // namespace AnswerWatch

#include "ui/reddot/ZRedDotMgr.h"

#include <vector>

#include <exception>

#include "core/DebugHelper.h"
#include "platform/Loop.h"
#include "platform/Object.h"
#include "platform/Singletons.h"
#include "ui/reddot/ZRedDotGroups.h"
#include "ui/reddot/ZRedDotLater.h"

namespace RedDot {

namespace {

// Nodes registered with an owner, and the owner they live no longer than.
std::unordered_map<ZRedDotEnum, Engine::detail::Handle>& Owners() {
    static std::unordered_map<ZRedDotEnum, Engine::detail::Handle> owners;
    return owners;
}

constexpr int kMaxLaterKey = 1 << 14;

// Keys waiting for the end of the frame, in the order first asked, and one flag per key value.
struct LaterKeys {
    std::vector<ZRedDotEnum> order;
    std::vector<ZRedDotEnum> running;
    std::vector<char> waiting;
    int pump = 0;

    LaterKeys() {
        Engine::Singletons::AddReset([this] {
            // The loop forgets its pumps with the engine; ours goes too.
            if (pump)
                Engine::Loop::RemovePump(pump);
            pump = 0;
            order.clear();
            waiting.clear();
        });
    }
    void Add(ZRedDotEnum key) {
        const auto at = static_cast<std::size_t>(key);
        if (at >= waiting.size())
            waiting.resize(at + 64, 0);
        if (waiting[at])
            return;
        waiting[at] = 1;
        order.push_back(key);
        if (!pump)
            pump = Engine::Loop::AddPump([] { Later::Flush(); }, Engine::PumpPhase::AfterLateUpdate);
    }
};

LaterKeys& Waiting() {
    static LaterKeys later;
    return later;
}

}  // namespace

std::unordered_map<ZRedDotEnum, std::shared_ptr<ZRedDot>>& ZRedDotMgr::m_DicRedMgr() {
    static std::unordered_map<ZRedDotEnum, std::shared_ptr<ZRedDot>> map = [] {
        std::unordered_map<ZRedDotEnum, std::shared_ptr<ZRedDot>> m;
        m.reserve(100);
        return m;
    }();
    static const int reset = Engine::Singletons::AddReset([] {
        map.clear();
        Owners().clear();
    });
    (void)reset;
    return map;
}

Hooks::HookTable<ZRedDotEnum, ZRedDotMgr::Maker>& ZRedDotMgr::Makers() {
    static Hooks::HookTable<ZRedDotEnum, Maker> makers;
    return makers;
}

Hooks::HookTable<ZRedDotEnum, bool(ZRedDotEnum)>& ZRedDotMgr::Checks() {
    static Hooks::HookTable<ZRedDotEnum, bool(ZRedDotEnum)> checks;
    return checks;
}

std::shared_ptr<ZRedDot> ZRedDotMgr::MakeReminder(ZRedDotEnum edot, std::function<void(bool)> showhideDot) {
    const auto* make = Makers().Find(edot);
    return make ? (*make)(edot, std::move(showhideDot)) : nullptr;
}

bool ZRedDotMgr::CheckReminder(ZRedDotEnum edot) {
    const auto* check = Checks().Find(edot);
    return check && (*check)(edot);
}

std::shared_ptr<ZRedDot> ZRedDotMgr::Live(ZRedDotEnum edot) {
    auto& map = m_DicRedMgr();
    auto it = map.find(edot);
    if (it == map.end())
        return nullptr;
    auto& owners = Owners();
    if (owners.empty())
        return it->second;
    auto owner = owners.find(edot);
    if (owner != owners.end() && !Engine::detail::Handles::Resolve(owner->second)) {
        // Its widget is gone: the node must not call back into it.
        std::shared_ptr<ZRedDot> node = it->second;
        map.erase(it);
        owners.erase(owner);
        if (node)
            node->OnDestroy();
        return nullptr;
    }
    return it->second;
}

void ZRedDotMgr::InitRedDot(std::shared_ptr<ZRedDot> redDot) {
    if (!redDot || redDot->mEdot == ZRedDotEnum::NONE)
        return;
    const ZRedDotEnum key = redDot->mEdot;
    m_DicRedMgr()[key] = std::move(redDot);
    Owners().erase(key);
    UpdateRedDot(key);
}

void ZRedDotMgr::InitRedDot(std::shared_ptr<ZRedDot> redDot, const Engine::Object* owner) {
    if (!redDot || redDot->mEdot == ZRedDotEnum::NONE)
        return;
    const ZRedDotEnum key = redDot->mEdot;
    m_DicRedMgr()[key] = std::move(redDot);
    if (owner)
        Owners()[key] = owner->handle();
    else
        Owners().erase(key);
    UpdateRedDot(key);
}

void ZRedDotMgr::UpdateRedDot(ZRedDotEnum edot) {
    std::shared_ptr<ZRedDot> node = Live(edot);
    if (!node) {
        // A tab's news with its window closed still reaches the feature's main button, which
        // would otherwise keep what it showed before the news came.
        const ZRedDotEnum parent = GroupParentOf(edot);
        if (parent != ZRedDotEnum::NONE)
            UpdateRedDot(parent);
        return;
    }
    if (!node->ShowHideDot) {
        m_DicRedMgr().erase(edot);
        Owners().erase(edot);
        return;
    }
    // Held here: the check may register another node under this key.
    const bool show = node->CheckDotState();
    if (node->ShowHideDot)
        node->ShowHideDot(show);
}

void ZRedDotMgr::UpdateRedDot(ZRedDotEnum edot, bool IsShow) {
    std::shared_ptr<ZRedDot> node = Live(edot);
    if (!node)
        return;
    if (!node->ShowHideDot) {
        m_DicRedMgr().erase(edot);
        Owners().erase(edot);
        return;
    }
    node->ShowHideDot(IsShow);
}

void ZRedDotMgr::UpdateRedDot(ZRedDotEnum edot, ZRedDotEnum cdot, bool show) {
    std::shared_ptr<ZRedDot> node = Live(edot);
    if (!node)
        return;
    if (!node->ShowHideDot) {
        m_DicRedMgr().erase(edot);
        Owners().erase(edot);
        return;
    }
    node->OnChildShow(cdot, show);
}

void ZRedDotMgr::UpdateRedDot(const std::vector<ZRedDotEnum>& edots) {
    for (ZRedDotEnum e : edots)
        UpdateRedDot(e);
}

void ZRedDotMgr::HideRedDot(ZRedDotEnum edot) {
    UpdateRedDot(edot, false);
}

void Later::Update(std::initializer_list<ZRedDotEnum> edots) {
    auto& later = Waiting();
    for (ZRedDotEnum e : edots) {
        const int key = static_cast<int>(e);
        if (key > 0 && key < kMaxLaterKey)
            later.Add(e);
        else if (e != ZRedDotEnum::NONE)
            ZRedDotMgr::instance().UpdateRedDot(e);  // no flag for it: evaluated at once
    }
}

void Later::Flush() {
    auto& later = Waiting();
    // A check that changes the bag asks again: a few rounds settle it, and a check that always
    // asks again waits for the next frame instead of holding this one.
    for (int round = 0; round < 4 && !later.order.empty(); ++round) {
        later.running.clear();
        later.running.swap(later.order);
        for (ZRedDotEnum e : later.running)
            later.waiting[static_cast<std::size_t>(e)] = 0;
        for (ZRedDotEnum e : later.running)
            ZRedDotMgr::instance().UpdateRedDot(e);
        later.running.clear();
    }
}

std::size_t Later::Count() {
    return Waiting().order.size();
}

ZRedDot* ZRedDotMgr::GetRedDot(ZRedDotEnum edot) {
    return Live(edot).get();
}

void ZRedDotMgr::RemoveRedDot(ZRedDotEnum edot) {
    auto& map = m_DicRedMgr();
    auto it = map.find(edot);
    if (it == map.end())
        return;
    std::shared_ptr<ZRedDot> node = it->second;
    map.erase(it);
    Owners().erase(edot);
    if (node)
        node->OnDestroy();
}

void ZRedDotMgr::ReleaseAll() {
    // Taken out first: a failing node must not leave the others holding callbacks into windows
    // that are deleted in the same reset.
    auto nodes = std::move(m_DicRedMgr());
    m_DicRedMgr().clear();
    Owners().clear();
    for (auto& [key, node] : nodes) {
        if (!node)
            continue;
        try {
            node->OnDestroy();
        } catch (const std::exception& e) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::UI, "red dot " + std::to_string(static_cast<int>(key)) +
                                                             " OnDestroy: " + e.what());
        } catch (...) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::UI, "red dot " + std::to_string(static_cast<int>(key)) +
                                                             " OnDestroy failed");
        }
    }
}

std::size_t ZRedDotMgr::Count() {
    std::vector<ZRedDotEnum> keys;
    for (const auto& [key, node] : m_DicRedMgr())
        keys.push_back(key);
    for (ZRedDotEnum k : keys)
        Live(k);
    return m_DicRedMgr().size();
}

}  // namespace RedDot

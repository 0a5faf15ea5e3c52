#include "ui/reddot/ZRedDotMgr.h"

#include <exception>

#include "core/DebugHelper.h"
#include "platform/Object.h"
#include "platform/Singletons.h"

namespace RedDot {

namespace {

// Nodes registered with an owner, and the owner they live no longer than.
std::unordered_map<ZRedDotEnum, Engine::detail::Handle>& Owners() {
    static std::unordered_map<ZRedDotEnum, Engine::detail::Handle> owners;
    return owners;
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
    if (!node)
        return;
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

#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/SingleInstance.h"
#include "ui/reddot/ZRedDot.h"

namespace Engine {
class Object;
}

namespace RedDot {

// One node per key; evaluation is immediate and may nest (a child's check re-evaluates its
// parent). Main thread only.
class ZRedDotMgr : public SingleInstance::SingleInstance<ZRedDotMgr> {
public:
    // Registers the node under its key (replacing the key's node) and shows its state at once.
    void InitRedDot(std::shared_ptr<ZRedDot> redDot);
    // As above, and the node goes when `owner` (the widget or window whose callback it holds) is
    // destroyed, so no callback ever reaches a destroyed object.
    void InitRedDot(std::shared_ptr<ZRedDot> redDot, const Engine::Object* owner);
    void UpdateRedDot(ZRedDotEnum edot);
    void UpdateRedDot(ZRedDotEnum edot, bool IsShow);
    void UpdateRedDot(ZRedDotEnum edot, ZRedDotEnum cdot, bool show);
    void UpdateRedDot(const std::vector<ZRedDotEnum>& edots);
    void HideRedDot(ZRedDotEnum edot);
    ZRedDot* GetRedDot(ZRedDotEnum edot);
    void RemoveRedDot(ZRedDotEnum edot);
    // Every node's OnDestroy, each one guarded, then the map is emptied.
    void ReleaseAll();

    std::size_t Count();

    static std::unordered_map<ZRedDotEnum, std::shared_ptr<ZRedDot>>& m_DicRedMgr();

    // Each feature registers the reminders of its keys from its own file, so that the lower parts
    // and other features make and ask them by key without knowing the feature.
    using Maker = std::shared_ptr<ZRedDot>(ZRedDotEnum, std::function<void(bool)>);
    static Hooks::HookTable<ZRedDotEnum, Maker>& Makers();
    static Hooks::HookTable<ZRedDotEnum, bool(ZRedDotEnum)>& Checks();
    // Registers `Node` (built from a key and a show/hide callback) as the reminder of `edot`.
    template <class Node>
    static void RegisterReminder(ZRedDotEnum edot) {
        Makers().Set(edot, [](ZRedDotEnum key, std::function<void(bool)> show) -> std::shared_ptr<ZRedDot> {
            return std::make_shared<Node>(key, std::move(show));
        });
        Checks().Set(edot, [](ZRedDotEnum key) {
            Node node(key, nullptr);
            return node.CheckDotState();
        });
    }
    // A new node of the key's reminder; null when no feature registered one.
    static std::shared_ptr<ZRedDot> MakeReminder(ZRedDotEnum edot, std::function<void(bool)> showhideDot);
    // The key's reminder evaluated once, without registering a node; false when none is registered.
    static bool CheckReminder(ZRedDotEnum edot);

private:
    // The node of the key, after dropping one whose owner is gone; null when none.
    std::shared_ptr<ZRedDot> Live(ZRedDotEnum edot);
};

}  // namespace RedDot

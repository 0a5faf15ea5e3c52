#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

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

private:
    // The node of the key, after dropping one whose owner is gone; null when none.
    std::shared_ptr<ZRedDot> Live(ZRedDotEnum edot);
};

}  // namespace RedDot

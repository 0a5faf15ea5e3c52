#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/Hooks.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine
class Item;

// What auto play and its windows ask of the features above the world: the task routes, the shop,
// the payment windows, the guide. Each feature fills its points from its own file.
struct AutoHooks {
    // A weapon-soul task at its hand-in NPC: the task side picks the task and hands it in, calling
    // `use` with its id first and `stopWalk` before it routes to the end NPC. Nothing when no task
    // is ready.
    static Hooks::Hook<void(const std::function<void(std::int32_t)>& use,
                            const std::function<void()>& stopWalk)>&
    DemonStationHandIn();
    // The walk of a task route arrived, or was broken off.
    static Hooks::Hook<void()>& TaskRouteArrived();
    static Hooks::Hook<void()>& TaskRouteBroken();
    // Stops the task being run by itself.
    static Hooks::Hook<void()>& StopTaskRun();
    // What a task run by itself opens for its target: the forge on a tab, a daily activity by id;
    // and the task list's selection it drops before it talks to an NPC.
    static Hooks::Hook<void(int)>& OpenForgeTab();
    static Hooks::Hook<void(std::int32_t)>& OpenDailyActivity();
    static Hooks::Hook<void()>& CancelTaskSelect();

    // The quick-buy count the shop's single-item reply buys.
    static Hooks::Hook<void(std::int32_t)>& SetQuickBuyNeed();
    static Hooks::Hook<void()>& OpenFirstPay();
    // The VIP window on its privilege page.
    static Hooks::Hook<void()>& OpenVipPrivilege();
    // The fly guide's step, once the character walks.
    static Hooks::Hook<void()>& TriggerFlyGuide();
    // The fly button was clicked by that role (analytics).
    static Hooks::Hook<void(std::int64_t)>& FlyButtonClicked();

    // The item cell component under an object, and the item it shows.
    static Hooks::Hook<Engine::Component*(Engine::SceneObject*)>& FindItemCell();
    static Hooks::Hook<void(Engine::Component*, std::shared_ptr<Item>)>& ShowInItemCell();
};

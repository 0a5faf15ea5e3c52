#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"
// The skill window is one the manager treats as a main window: the tests open the game's own.
#include "world/combat/ui/UISkill.h"

// Small windows whose answers the tests choose; each loads the layout named after its class.
template <bool Shield, bool IgnoreClose, bool Depth>
class TestWindowBase : public UIPanelBase<> {
public:
    bool IsShield() override { return Shield; }
    bool IsIgnoreClose() override { return IgnoreClose; }
    bool misJoinDepthManage() override { return Depth; }
    void Show() override {
        ++shows;
        UIPanelBase<>::Show();
    }
    void Hide() override {
        ++hides;
        UIPanelBase<>::Hide();
    }
    int shows = 0;
    int hides = 0;

protected:
    void OnStart() override {
        const std::string name = ClassName();
        LoadLayout(name, name, [this](bool ok, Engine::SceneObject*) { loaded = ok; });
    }

public:
    bool loaded = false;
};

class WinPlain : public TestWindowBase<false, false, true> {};
class WinPlain2 : public TestWindowBase<false, false, true> {};
class WinShieldA : public TestWindowBase<true, false, false> {};
class WinShieldB : public TestWindowBase<true, false, false> {};
class WinKeep : public TestWindowBase<false, true, false> {};

// A window that follows an event and owns a red dot, as feature windows do, and lets both go when
// it is destroyed.
class WinSubscriber : public TestWindowBase<false, false, true> {
public:
    int refreshes = 0;
    void Refresh() { ++refreshes; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// The combat-power count: 15 steps of 0.1 s from the old value to the new one, the signed
// difference beside it, then about a second on the final value before it hides.
class FightingChange : public Engine::Behaviour {
public:
    void ShowFight(int _fight, int _old);
    // One count step; repeated by name.
    void begin();
    // Hides the display once the count is done; repeated by name.
    void action();

    Engine::Ref<Engine::UI::Label> mFight;
    Engine::Ref<Engine::UI::Label> mAdd;
    Engine::Ref<Engine::UI::Sprite> mFightTitle;
    std::vector<std::string> mStr;
    float mSpeed = 1.5f;
    bool bAction = false;
    bool b = false;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<FightingChange> s_class;
};

// The window of the combat-power count. A rise asked for before the layout has loaded is shown
// once it has; only the last values are kept.
class UIFightingChange : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    // Out of the windows' depth stack: joined, it was lifted over the window open as its layout
    // arrived (the bag, a piece worn from it) and hid that page while it counted.
    bool misJoinDepthManage() override { return false; }
    bool IsIgnoreClose() override { return true; }
    void ShowFighting(int MoFight, int OldFight);

    Engine::Ref<FightingChange> mFighting;
    int mCurrent = 0;
    int mOld = 0;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIFightingChange> s_class;
};

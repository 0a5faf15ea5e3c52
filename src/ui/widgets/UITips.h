/*
 * The window is split in two: a panel that handles loading, and a behaviour that holds the
 * references to its content and fills them in.
 */
#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
}

// One fixed tips text under a fixed title.
class UITips : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UITips> s_class;
};

// The tips window's content.
class Tips : public Engine::Behaviour {
public:
    // Handler of OpenTips; it may run more than once, as it only sets values.
    void Init();

    // These three stay empty until OnCreate has looked them up.
    Engine::Ref<Engine::SceneObject> m_close;
    Engine::Ref<Engine::UI::Label> m_context;
    Engine::Ref<Engine::UI::Label> m_title;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<Tips> s_class;
};

/*
 * Declares the ring screen as two classes: a scene component that holds references to the layout's
 * objects and the handlers for its buttons, and a panel class built on UIPanelBase that takes
 * commands and answers the framework's questions about shielding and depth. The component's
 * handlers pass a ring id along, so a button on the left list, its highlight and the level-up page
 * can be matched to one ring.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
// Named only inside a Ref in this header, so a forward declaration is enough here.
class Grid;
}

// The component on the ring window's layout: the ring list on the left, the ring page and the
// level-up page over it.
class UISpecialRingWindow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_CloseBtn, m_BtnItem, m_SpecialRingItem, m_UISpecialRingLvUp;
    Engine::Ref<Engine::UI::Grid> m_LeftBtnGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ListBtn;

    void Show(bool activated);
    void SetLeftBtn();
    void LeftBtnOnClick(std::int32_t ringId, Engine::SceneObject* button);
    Engine::SceneObject* GetObjFollowId(std::int32_t ringId) const;
    void SetLeftBtnState(Engine::SceneObject* button);
    void SetLeftBtnRedRef();
    void SetBtnColor();
    void LvUpOnClickShow(bool show, std::int32_t ringId);
    void CloseWnd();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_started = false;
    static const Engine::ClassInfo<UISpecialRingWindow> s_class;
};

// The special-ring window known to the window manager.
class UISpecialRing : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UISpecialRing";

    void SetCommand(const std::string& command) override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UISpecialRing> s_class;
};

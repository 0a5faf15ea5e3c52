/*
 * Declares the refining window in two parts: the panel, which loads the layout and receives
 * commands, and the tab shell found inside that layout. Clicks reach the shell directly, while
 * commands pass through the panel.
 */
#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

// The refining window's tab shell on its layout: refine, break-the-sky copy, god-king hall.
class UIShenLianWnd : public Engine::Behaviour {
public:
    using ObjRef = Engine::Ref<Engine::SceneObject>;

    ObjRef m_01Mask, m_02Mask, m_03Mask;
    ObjRef m_01ShenLian, m_02ChuangTianGuan, m_03ShenWangDian;
    ObjRef m_01ShenLianRed, m_02ChuangTianGuanRed, m_03ShenWangDianRed;

    void OnClickShenLian();
    void OnClickChuangTianGuan();
    void OnClickShenWangDian();
    void OnClose();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Tab(int which);
    static const Engine::ClassInfo<UIShenLianWnd> s_class;
};

// The god-refining window; a command given before its layout exists waits for it.
class UIShenLianPanel : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIShenLianPanel";

    std::string ResName = "UIShenLian";
    // Empty until InstantiateComplete has found the shell; SetCommand takes this as the sign that
    // the layout is not there yet.
    Engine::Ref<UIShenLianWnd> m_shenLianWnd;
    // The last command given. InstantiateComplete reads it once, and an empty text there means the
    // first tab.
    std::string m_command;

    void SetCommand(const std::string& command) override;
    void InstantiateComplete(bool b, Engine::SceneObject* obj);
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIShenLianPanel> s_class;
};

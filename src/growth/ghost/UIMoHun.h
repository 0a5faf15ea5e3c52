#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class moHunPanel;

// The ghost window's layout root: four tabs (bag, strengthen, copy, wheel), their red dots, and the
// three pages other than the bag, each loaded once on first use under the pages' parent.
class MoHunWnd : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_check1, m_check2, m_check3, m_check4;
    Engine::Ref<Engine::SceneObject> m_precheck;
    Engine::Ref<moHunPanel> m_mhPanel;
    // The loaded pages' roots; none before their first use.
    Engine::Ref<Engine::SceneObject> m_lmPanel, m_myPanel, m_mpPanel;
    Engine::Ref<Engine::SceneObject> m_mhRed, m_lhRed, m_myRed, m_mpRed;
    Engine::Ref<Engine::Transform> m_parentTrans;

    static constexpr const char* kPrefabPath = "UIPrefab/";

    void OnClickMoHun();
    void OnClickLianHun();
    void OnClickMoYu();
    void OnClickMoPan();
    void OnClickClose();
    // The tab last brought up: 1 bag, 2 strengthen, 3 copy, 4 wheel; 0 before any.
    int currentTab() const { return m_tab; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Switch(int tab, Engine::SceneObject* check);
    // The page layout `name` under the pages' parent, made once; none when it cannot be loaded.
    Engine::SceneObject* LoadPage(Engine::Ref<Engine::SceneObject>& held, const std::string& name);
    int m_tab = 0;
    bool m_subscribed = false;
    static const Engine::ClassInfo<MoHunWnd> s_class;
};

// The ghost window. A command ("1" to "4": the tab) given before its layout has loaded is applied
// once it has.
class UIMoHun : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIMoHun";
    Engine::Ref<MoHunWnd> m_panel;
    std::string m_command;

    void SetCommand(const std::string& command) override;
    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    void Loaded(bool ok, Engine::SceneObject* layout);
    void Apply();
    static const Engine::ClassInfo<UIMoHun> s_class;
};

#pragma once

#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class HeroPanel;

// The hero window: loads its layout, hands over to the hero panel on it and asks for the heroes.
class UIHero : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIHero";

    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    // Kept until the panel exists; the panel redraws on the tab it already holds.
    void SetCommand(const std::string& command) override;
    void InitOver(bool b, Engine::SceneObject* go);

    std::string lastJoin = "1";
    Engine::Ref<HeroPanel> m_panel;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIHero> s_class;
};

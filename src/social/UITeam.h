#pragma once

#include "platform/ClassRegistry.h"
#include "social/TeamController.h"
#include "ui/framework/UIPanelBase.h"

// The team window's shell: it shields the world behind it and joins the depth order.
class UITeam : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UITeam";

    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    // The page is chosen by TeamManager.selectedType; the type is only kept for the opener to read.
    void SetType(TeamController::ShowType type) { m_type = type; }
    TeamController::ShowType m_type = TeamController::ShowType::MyTeam;

protected:
    void OnStart() override { LoadLayout(Name, Name); }

private:
    static const Engine::ClassInfo<UITeam> s_class;
};

#pragma once

#include "ui/framework/UIPanelBase.h"

// The artifact window: refine, equip, smelt and compose pages on one layout.
class UIArtifact : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIArtifact";

    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIArtifact> s_class;
};

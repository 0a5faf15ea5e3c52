#pragma once

#include "ui/framework/UIPanelBase.h"

// The NPC dialogue: loads its layout and, once loaded and on every show, tells the dialogue to
// lay out the current NPC.
class UINpcTalk : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UINPCTalk";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

    bool m_isb = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitMeshOver(bool b, Engine::SceneObject* obj);

    static const Engine::ClassInfo<UINpcTalk> s_class;
};

#pragma once

#include "ui/framework/UIPanelBase.h"

// The elite-challenge window: each loading and showing asks its body to draw itself.
class UIEliteChallenge : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;
    void Show() override;

protected:
    void OnStart() override;
};

// The window that offers the elite challenge once its unlocking task is handed in.
class UIEliteChallengeAccept : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;

protected:
    void OnStart() override;
};

#pragma once

#include "ui/framework/UIPanelBase.h"

// The activity hall window; its layout carries the hall content (LobbyActivity).
class UILobbyActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UILobbyActivity";

    void Show() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;

protected:
    void OnStart() override;

private:
    static void Announce();
};

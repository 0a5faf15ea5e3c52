#pragma once

#include <string>

#include "ui/framework/UIPanelBase.h"

// The all-play window; its layout carries the daily activity hall (AllPlayActivity).
class UIAllPlayActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIAllPlayActivity";

    void Show() override;
    bool IsShield() override { return true; }
    // A number selects the page to open on; any other text keeps the last selection.
    void SetCommand(const std::string& command) override;
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;

protected:
    void OnStart() override;

private:
    static void Announce();
};

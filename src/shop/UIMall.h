#pragma once

#include <string>

#include "shop/MallType.h"
#include "ui/framework/UIPanelBase.h"

// The mall window: the goods of one mall type behind a row of tabs.
class UIMall : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIMall";

    std::string ResName = "UIMall";
    MallType m_type = MallType::Gold;
    // A command given before the layout exists is applied again once it has loaded.
    std::string lastJoin = "2";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    // A decimal mall type: opens that tab.
    void SetCommand(const std::string& command) override;
    bool misJoinDepthManage() override { return true; }
    void SetOpenType(MallType type) { m_type = type; }

protected:
    void OnStart() override;

private:
    void MeshInitOver(bool ok);
};

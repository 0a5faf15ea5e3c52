#pragma once

#include <memory>

#include "shop/MallData.h"
#include "ui/framework/UIPanelBase.h"

// The quick-buy window over the one shop row the server named for a missing item.
class UIQuickBuy : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIQuickBuy";
    // The row to show; the last single-goods reply.
    inline static std::shared_ptr<MallData> data;

    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;
};

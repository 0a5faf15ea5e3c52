#pragma once

#include "platform/ClassRegistry.h"
#include "ui/framework/UIPanelBase.h"

// The auction house window: browse, shelf and consignment tabs over UAuctionData.
class UIActionHouse : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIAuctionHouse";

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    // Asks for the listings, the own listings and the gold listing quota.
    void SendMessage();
    // Whether the window exists and is on screen (the bag lists only what can be auctioned then).
    static bool IsShown();

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIActionHouse> s_class;
};

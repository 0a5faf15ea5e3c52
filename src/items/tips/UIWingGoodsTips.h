#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class Item;
class WingGoodsTips;

// The tips window of a wing piece (the wing manager's current piece); the command is the type
// of buttons to show.
class UIWingGoodsTips : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "WingGoodsTips";

    // A tapped wing piece: it becomes the wing manager's piece on show and its tips open with the
    // buttons of `command`. With `showEdges` the main view's edge anchors come back, for taps from
    // places that hid them.
    static UIWingGoodsTips* ShowPiece(std::shared_ptr<Item> item, const std::string& command,
                                      bool showEdges = false);

    void Show() override;
    void Hide() override;
    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    // A decimal type; anything else shows type 1.
    void SetCommand(const std::string& command) override;
    void ShowThisPanel(std::int32_t index);

    WingGoodsTips* tips() const;
    std::int32_t This = 1;

protected:
    void OnStart() override;

private:
    Engine::Ref<WingGoodsTips> m_tips;
};

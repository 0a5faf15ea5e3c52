#pragma once

#include <cstdint>
#include <string>

#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

class WingGoodsTips;

// The tips window of a wing piece (the wing manager's current piece); the command is the type
// of buttons to show.
class UIWingGoodsTips : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "WingGoodsTips";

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

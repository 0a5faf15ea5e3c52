#pragma once

#include <cstdint>
#include <memory>

#include "items/tips/TipsControl.h"

// The compare view: the worn piece beside a bag item, marked as worn, with a switch between the
// two hands for rings and bracelets.
class CompartGoodsTip : public TipsControl {
public:
    void OnInit() override;
    void ShowTips(const std::shared_ptr<Item>& item, bool isright);
    void BasePowerChangeShowBtn(const std::shared_ptr<Item>& item, bool isRight);
    // The switch: the other hand's piece.
    void OnChangeShow();

    Engine::Ref<Engine::SceneObject> m_ChangeShowBtn;
    // The switch's caption: the hand a tap shows.
    Engine::Ref<Engine::UI::Label> m_ChangeShowLabel;
    Engine::Ref<Engine::UI::Label> m_Type;
    std::shared_ptr<Item> curChooseItem;
    bool isRight = false;

    // The worn item the compare view shows; none while it is hidden.
    inline static std::shared_ptr<Item> m_CurrentItem;
    static constexpr std::int32_t kShowLeftHand = 300301010, kShowRightHand = 300301011;

private:
    static const Engine::ClassInfo<CompartGoodsTip> s_class;
};

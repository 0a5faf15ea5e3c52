#pragma once

#include <memory>
#include <vector>

#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "items/tips/GoodsTipsBtn.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelControl.h"

class CompartGoodsTip;
class EquipGoodsTip;
class OtherGoodsTip;

// The item tips layout's root, which is also the full-screen background: it finds the three views
// once, shows the item of each OpenGoodsTips in the views its show and item type call for, and
// closes the window on a tap on the background.
class GoodsTipsControl : public UIPanelControl {
public:
    // Placements of the views when the compare view shows beside the equipment view.
    static constexpr float kPairOffset = 212;

    void ShowEquipGoodsTips(eShowGoodTipsType _style, std::shared_ptr<Item> _item, bool otherPlayerTips);

    Engine::Ref<EquipGoodsTip> mequipGoodsTip;
    Engine::Ref<CompartGoodsTip> mcompartGoodsTip;
    Engine::Ref<OtherGoodsTip> motherGoodsTip;
    std::shared_ptr<Item> m_CurrentItem;
    // The show type of the tips on show, read by the buttons and the views.
    inline static eShowGoodTipsType m_CurrentStyle = eShowGoodTipsType::SHOW_COMPER;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ResetViews();
    void ShowSingle(const std::vector<GoodsTipsBtn>* extraBtn);
    void ShowOther();

    static const Engine::ClassInfo<GoodsTipsControl> s_class;
};

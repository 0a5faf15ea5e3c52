#include "items/tips/EquipGoodsTip.h"

#include "items/tips/GoodsTipsControl.h"

const Engine::ClassInfo<EquipGoodsTip> EquipGoodsTip::s_class =
    Engine::ClassInfo<EquipGoodsTip>("EquipGoodsTip");

void EquipGoodsTip::OnInit() {
    FindBaseWidgets(kGridSlots);
}

void EquipGoodsTip::ShowTips(const ItemPtr& item, const std::vector<GoodsTipsBtn>* extraBtn) {
    if (!sceneObject())
        return;
    OnShow();
    m_CurrentItem = item;
    SetShowData(item);
    using S = eShowGoodTipsType;
    switch (GoodsTipsControl::m_CurrentStyle) {
        case S::SHOW_COMPER:
        case S::SHOW_NOTHING:
            break;
        case S::SHOW_WHPUT:
        case S::SHOW_GUILDWHPUT:
            SetBtnShowWhput(item);
            break;
        case S::SHOW_WHGET:
        case S::SHOW_GOLDEGG:
        case S::SHOW_SPECIALLOTTERY:
            SetBtnShowHget(item);
            break;
        case S::SHOW_GUILDWHGET:
            SetBtnShowWhegt(item);
            break;
        case S::SHOW_LOTTERYWHGET:
            SetBtnShowDragon(item);
            break;
        case S::SHOW_SMRITIPREVIEW:
            SetBtnShowPreview(item);
            break;
        case S::SHOW_SHENQIGET:
            SetShenQiEquipGet(item);
            break;
        case S::SHOW_MOHUNEQUIP:
            ChangeBtnShow(0);
            break;
        default:
            if (GoodsTipsControl::m_CurrentStyle >= S::SHOW_BAEQUIPTAKEOFF &&
                GoodsTipsControl::m_CurrentStyle <= S::SHOW_MOHUNEQUIPTAKEINFENJIE)
                break;  // the suit, samsara and ghost windows' own buttons
            SetBtnStateWithChange(item, extraBtn);
            break;
    }
}

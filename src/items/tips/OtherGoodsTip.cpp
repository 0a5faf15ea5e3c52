#include "items/tips/OtherGoodsTip.h"

#include "items/tips/GoodsTipsControl.h"

const Engine::ClassInfo<OtherGoodsTip> OtherGoodsTip::s_class =
    Engine::ClassInfo<OtherGoodsTip>("OtherGoodsTip");

void OtherGoodsTip::OnInit() {
    FindBaseWidgets(kGridSlots);
}

void OtherGoodsTip::ShowTips(const ItemPtr& item) {
    OnShow();
    m_CurrentItem = item;
    SetShowData(item);
    using S = eShowGoodTipsType;
    switch (GoodsTipsControl::m_CurrentStyle) {
        case S::SHOW_COMPER:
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
        default:
            SetBtnStateWithChange(item, nullptr);
            break;
    }
}

#include "activity/operate/DiscountActivity.h"

#include "activity/hub/UIRewardActivity.h"
#include "activity/operate/UIOpenServerActivity.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<discountItem> discountItem::s_class =
    Engine::ClassInfo<discountItem>("discountItem").Method("OnBuyBtnClick", &discountItem::OnBuyBtnClick);

namespace {

void CloseHint() {
    UIManager::instance().CloseUI<UICommonHint>();
}

}  // namespace

void discountItem::OnBuyBtnClick() {
    if (!_currentItemData)
        return;
    if (!DiscountMgr::instance().IsDiscountActOpen) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("活动结束"));
        return;
    }
    UIManager& windows = UIManager::instance();
    const std::int32_t price = _currentItemData->_def.m_price;
    if (GameHelpers::playerData().m_gold < price) {
        if (UICommonHint* hint = windows.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(100016),
                          GameHelpers::Language(70002), CloseHint, GameHelpers::Language(70339), [] {
                              CloseHint();
                              UIManager::instance().CloseUI<UIOpenServerActivity>();
                              UIHelper::OpenRechargeWnd<UIRewardActivity>(false);
                          });
        return;
    }
    if (windows.DontShowAgain(m_dontShowName)) {
        TakeReward();
        return;
    }
    UICommonHint* hint = windows.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    Engine::Ref<discountItem> self = this;
    hint->SetHint(
        HintType::Both | HintType::Remember | HintType::Text,
        Format("是否花费[09e127]{0}元宝[-]购买{1}？", price, _currentItemData->m_des),
        GameHelpers::Language(70002),
        [self] {
            CloseHint();
            if (discountItem* row = self.Get())
                row->ToggleAction(false);
        },
        GameHelpers::Language(70001),
        [self] {
            if (discountItem* row = self.Get())
                row->TakeReward();
        },
        false, "本次登录不再提示",
        [self](bool state) {
            if (discountItem* row = self.Get())
                row->ToggleAction(state);
        });
}

void discountItem::TakeReward() {
    CloseHint();
    if (_currentItemData)
        DiscountMgr::ReqBuy(_currentItemData->_def.m_id);
}

void discountItem::ToggleAction(bool state) {
    if (state)
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}

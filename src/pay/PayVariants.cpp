// The variant indexes the payment and VIP state owns.
#include "activity/hub/VariantFanOut.h"
#include "pay/DailyPayData.h"
#include "pay/OnePayData.h"
#include "pay/UIFirstPay.h"
#include "pay/VIPHelper.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

ORRIN_PLAYER_VARIANT(4, [](std::int32_t v) { VIPHelper::instance().RefshPayListFirstSingle(v); });
ORRIN_PLAYER_VARIANT(5, [](std::int32_t v) {
    // A MaxLevel of 0 means the levels are not loaded yet, and comparing the claimed level with it
    // would settle MyTurn wrongly.
    if (DailyPayData::MaxLevel == 0)
        DailyPayData::initLevels();
    DailyPayData::MyTurn = DailyPayData::CurrentLevel != DailyPayData::MaxLevel;
    // MyTurn and the award state are both set before the events below, so listeners that read them
    // find the new values.
    VIPHelper::instance().SetFirstPayAward(v);
    UIEM::instance().OnEvent(UIEventEnum::FirstPayBtnState);
    UIEM::instance().OnEvent(UIEventEnum::FirstPayStateChange);
    UIManager::instance().CloseUI<UIFirstPay>(ePanelShowStyle::Nomal, EUICameraType::Normal);
});
ORRIN_PLAYER_VARIANT(17, [](std::int32_t v) { VIPHelper::instance().InitGetAward(v); });
ORRIN_PLAYER_VARIANT(42, [](std::int32_t v) { VIPHelper::instance().InitGetDailyAward(v); });
ORRIN_PLAYER_VARIANT(75, [](std::int32_t v) { VIPHelper::instance().guestState = v; });
// Goes through the setter, unlike guestState above, because set_Bought also raises the events that
// refresh the window and the button.
ORRIN_PLAYER_VARIANT(77, [](std::int32_t v) { OnePayData::instance().set_Bought(v); });

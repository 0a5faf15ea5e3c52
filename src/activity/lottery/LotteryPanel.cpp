/*
 * Drives the draw page from showing the prizes to sending the draw request. SetVipDiscount reads
 * the price and key constants and picks keys or ingots for each button; OnClickDraw makes that
 * choice again with the current key count, notes an ingot spend in LotteryManager and passes the
 * kind of draw to SendLottery. Money, credit and key events rerun the label methods. Prices and
 * the key id must be filled before a click can be judged, which OnEnable sees to by calling
 * SetVipDiscount.
 */
#include "activity/lottery/LotteryPanel.h"

#include <string>

#include "activity/hub/ActivityManager.h"
#include "activity/lottery/NewLottery.h"
#include "activity/lottery/UINewLottery.h"
#include "config/eConstDefine.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "pay/UIVipPrepaid.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

// The strings are registered names, separate from the C++ members, so renaming a member leaves its
// string as it was. m_fiftyBtn, m_TwenCost and fiftyCostLabel all belong to the twenty-draw
// button.
const Engine::ClassInfo<LotteryPanel> LotteryPanel::s_class =
    Engine::ClassInfo<LotteryPanel>("LotteryPanel")
        .Field("m_oneBtn", &LotteryPanel::m_oneBtn)
        .Field("m_tenBtn", &LotteryPanel::m_tenBtn)
        .Field("m_fiftyBtn", &LotteryPanel::m_fiftyBtn)
        .Field("m_leftProps", &LotteryPanel::m_leftProps)
        .Field("m_rightProps", &LotteryPanel::m_rightProps)
        .Field("m_creditShop", &LotteryPanel::m_creditShop)
        .Field("m_goRecharge", &LotteryPanel::m_goRecharge)
        .Field("m_gold", &LotteryPanel::m_gold)
        .Field("m_credit", &LotteryPanel::m_credit)
        .Field("m_oneCost", &LotteryPanel::m_oneCost)
        .Field("m_TenCost", &LotteryPanel::m_TenCost)
        .Field("m_TwenCost", &LotteryPanel::m_TwenCost)
        .Field("m_keySprite1", &LotteryPanel::m_keySprite1)
        .Field("m_keyNumber1", &LotteryPanel::m_keyNumber1)
        .Field("m_keySprite10", &LotteryPanel::m_keySprite10)
        .Field("m_keyNumber10", &LotteryPanel::m_keyNumber10)
        .Field("m_keySprite20", &LotteryPanel::m_keySprite20)
        .Field("m_keyNumber20", &LotteryPanel::m_keyNumber20)
        .Field("oneCostLabel", &LotteryPanel::oneCostLabel)
        .Field("tenCostLabel", &LotteryPanel::tenCostLabel)
        .Field("fiftyCostLabel", &LotteryPanel::fiftyCostLabel)
        .Field("m_tips", &LotteryPanel::m_tips)
        .Method("OnClickRecharge", &LotteryPanel::OnClickRecharge);

namespace {

using UICommon::UICommonMethod;

// The default branch serves the twenty-draw button, the size left over after 1 and 10.
const char* SpendName(std::int32_t size) {
    switch (size) {
        case 1:
            return "寻龙宝藏（元宝）1连抽";
        case 10:
            return "寻龙宝藏（元宝）10连抽";
        default:
            return "寻龙宝藏（元宝）20连抽";
    }
}

// Size 20 maps to FiftyTime, so that button sends type 4; size 10 sends 3 and size 1 sends 2.
eLotteryType KindOf(std::int32_t size) {
    return size == 1 ? eLotteryType::Once : size == 10 ? eLotteryType::TenTime : eLotteryType::FiftyTime;
}

void Show(Engine::Component* c, bool shown) {
    if (c)
        UICommonMethod::SetActive(c->sceneObject(), shown);
}

}  // namespace

// Bigger draws wait longer: at 30 frames a second the gaps come to about a third of a second, two
// thirds and one full second.
std::int32_t LotteryPanel::FrameGap(std::int32_t size) {
    return size == 1 ? 10 : size == 10 ? 20 : 30;
}

void LotteryPanel::OnCreate() {
    // The layout binds the fields after the components are made: the clicks are bound at enable.
    auto& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::UpdateCreditInfo, this, &LotteryPanel::SetMoneyInfo);
    ui.AddEvent(UIEventEnum::UpdateMoneyInfo, this, &LotteryPanel::SetVipDiscount);
    ui.AddEvent(UIEventEnum::UpdateLotteryKey, this, &LotteryPanel::RefreshKeyNum);
}

// Mirrors OnCreate pair by pair. An event added there needs its removal here, or the registration
// would outlive the page.
void LotteryPanel::OnDestroy() {
    auto& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::UpdateCreditInfo, this, &LotteryPanel::SetMoneyInfo);
    ui.RemoveEvent(UIEventEnum::UpdateMoneyInfo, this, &LotteryPanel::SetVipDiscount);
    ui.RemoveEvent(UIEventEnum::UpdateLotteryKey, this, &LotteryPanel::RefreshKeyNum);
}

void LotteryPanel::OnEnable() {
    // Clicks and fixed texts are set up once. Prices and money, below, are redone at each enable
    // because they may have changed while the page was hidden.
    if (!m_bound) {
        m_bound = true;
        // The handlers capture a Ref instead of a bare pointer and resolve it at click time, so a
        // click does nothing once Get gives null.
        Engine::Ref<LotteryPanel> self(this);
        const auto bind = [&self](Engine::SceneObject* button, void (LotteryPanel::*click)()) {
            if (button)
                Engine::UI::EventListener::Get(button)->onClick = [self, click](Engine::SceneObject*) {
                    if (LotteryPanel* p = self.Get())
                        (p->*click)();
                };
        };
        const auto draw = [&self](Engine::SceneObject* button, std::int32_t size) {
            if (button)
                Engine::UI::EventListener::Get(button)->onClick = [self, size](Engine::SceneObject*) {
                    if (LotteryPanel* p = self.Get())
                        p->OnClickDraw(size);
                };
        };
        draw(m_oneBtn.Get(), 1);
        draw(m_tenBtn.Get(), 10);
        draw(m_fiftyBtn.Get(), 20);
        bind(m_creditShop.Get(), &LotteryPanel::OnClickCreditShop);
        bind(m_goRecharge.Get(), &LotteryPanel::OnClickRecharge);
        // The counts are blanked here and filled by SetVipDiscount later in the same call.
        for (Engine::UI::Label* key : {m_keyNumber1.Get(), m_keyNumber10.Get(), m_keyNumber20.Get()})
            UICommonMethod::SetLabel(key, "");
        UICommonMethod::SetLabel(m_tips.Get(), GameHelpers::Language(906302));
    }
    SetVipDiscount();
    SetMoneyInfo();
}

void LotteryPanel::Init() {
    InitPrizeItems();
    SetVipDiscount();
    SetMoneyInfo();
}

void LotteryPanel::InitPrizeItems() {
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    LotteryManager& lottery = LotteryManager::instance();
    lottery.GetShowItemList(ActivityManager::instance().mergeServerTime != 0 ? 2 : 1, info.m_level,
                            info.m_sex, info.m_career);
    const std::vector<std::int32_t>& ids = lottery.ItemList();
    // One counter runs through both lists: with four slots on the left, the right side starts at
    // ids[4]. A slot without a Prop still uses up its place, so the later prizes do not shift.
    std::size_t at = 0;
    for (auto* list : {&m_leftProps, &m_rightProps})
        for (const auto& slot : *list) {
            Prop* prop = slot.Get();
            // The table should fill every slot; one it does not stays hidden.
            if (prop && at < ids.size())
                prop->Set(PropData(ids[at], 1, false));
            Show(prop, at < ids.size());
            ++at;
        }
}

std::int64_t LotteryPanel::KeyCount() const {
    return GameHelpers::playerData().m_items.GetPackageIDItemNum(lotteryKeyID);
}

void LotteryPanel::SetVipDiscount() {
    const std::int32_t one = GameHelpers::GetConstInt(eConstDefine::IngotOneLottery);
    // The larger prices are plain multiples of the single one: 100 gives 1000 for ten draws and
    // 2000 for twenty.
    oneCostNum = one;
    tenCostNum = one * 10;
    fiftyCostNum = one * 20;
    // Must be set before KeyCount runs, since that looks in the bag for this id.
    lotteryKeyID = GameHelpers::GetConstInt(eConstDefine::LotteryKey);
    const std::int64_t keys = KeyCount();
    RefreshKeyNum();
    struct Button {
        std::int32_t size;
        Engine::UI::Sprite* key;
        Engine::UI::Label* count;
        Engine::UI::Sprite* ingot;
        Engine::UI::Label* price;
        std::int32_t cost;
    };
    for (const Button& b :
         {Button{1, m_keySprite1.Get(), m_keyNumber1.Get(), m_oneCost.Get(), oneCostLabel.Get(), oneCostNum},
          Button{10, m_keySprite10.Get(), m_keyNumber10.Get(), m_TenCost.Get(), tenCostLabel.Get(),
                 tenCostNum},
          Button{20, m_keySprite20.Get(), m_keyNumber20.Get(), m_TwenCost.Get(), fiftyCostLabel.Get(),
                 fiftyCostNum}}) {
        // Keys count only when they cover the whole draw. With 12 keys the one- and ten-draw
        // buttons show keys, while the twenty-draw button keeps its ingot price.
        const bool byKeys = keys >= b.size;
        Show(b.key, byKeys);
        Show(b.count, byKeys);
        Show(b.ingot, !byKeys);
        Show(b.price, !byKeys);
        if (!byKeys)
            UICommonMethod::SetLabel(b.price, std::to_string(b.cost));
    }
}

void LotteryPanel::SetMoneyInfo() {
    const PlayerData& player = GameHelpers::playerData();
    UICommonMethod::SetLabel(m_gold.Get(), std::to_string(player.m_gold));
    UICommonMethod::SetLabel(m_credit.Get(), std::to_string(player.m_credit));
}

// Writes the same total to the three labels, hidden ones included; which of them are visible is
// decided in SetVipDiscount.
void LotteryPanel::RefreshKeyNum() {
    const std::string keys = std::to_string(KeyCount());
    for (Engine::UI::Label* label : {m_keyNumber1.Get(), m_keyNumber10.Get(), m_keyNumber20.Get()})
        UICommonMethod::SetLabel(label, keys);
}

void LotteryPanel::OnClickDraw(std::int32_t size) {
    // LastClickFrame starts at -1000, so even a click at frame 0 passes: the difference is 1000
    // and the longest gap is 30.
    const std::int64_t frame = Engine::Time::frameCount();
    if (frame - LastClickFrame < FrameGap(size))
        return;
    // Stamped before the money check, so a click turned away for lack of ingots starts the wait as
    // well.
    LastClickFrame = frame;
    const std::int32_t price = size == 1 ? oneCostNum : size == 10 ? tenCostNum : fiftyCostNum;
    // Counted afresh at the click, because the bag may have changed since the labels were drawn.
    // Enough keys win over ingots even when the player could pay with either.
    const bool byKeys = KeyCount() >= size;
    if (GameHelpers::playerData().m_gold < price && !byKeys) {
        UIHelper::ShowNoGold();
        return;
    }
    // A draw by keys has to clear the record too, or its reply could report the ingots of an
    // earlier draw still waiting there.
    LotteryManager& lottery = LotteryManager::instance();
    // Reported only when the server accepts the draw.
    if (byKeys)
        lottery.m_pendingSpend.reset();
    else
        lottery.m_pendingSpend = LotteryManager::PendingSpend{SpendName(size), price};
    SendLottery(KindOf(size));
}

void LotteryPanel::SendLottery(eLotteryType type) {
    ProtoNetWorkMessage::c2gs_lucky_lottery request;
    request.set_type(static_cast<std::int32_t>(type));
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_lucky_lottery);
    LotteryManager::CurrentCostType = eLotteryCostType::Ingot;
    // Each request overwrites this, so it describes the latest draw sent, whether or not it has
    // been answered.
    LotteryManager::CurrentType = type;
}

void LotteryPanel::OnClickCreditShop() {
    // Set before the window opens, so code that runs during the opening already sees it.
    NewLottery::IsCreditShopPanel = true;
    UIManager::instance().OpenUI<UINewLottery>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void LotteryPanel::OnClickRecharge() {
    UIManager::instance().ClearState();
    AudioPlayHelper::PlaySFX("SFX_OpenUI");
    if (UIVipPrepaid* vip =
            UIManager::instance().OpenUI<UIVipPrepaid>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        vip->ShowVIPPanel(VIPShowType::Prepaid);
}

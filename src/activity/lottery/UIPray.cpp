/*
 * Shows the coin and gold prays, in a window of their own and as a page of the reward-activity
 * window, and sends the player's requests. Records live in UIPrayDataMgr::DicPrayData; PrayShow
 * makes both hosts refresh, while PrayShowRef carries the kind to redraw. PrayItem::Init keeps its
 * record for the click that follows. A click checks gold, then the count, may ask for
 * confirmation, and ends in ReqPray, which starts the effects and hands the request to
 * UIPrayDataMgr. Hosts subscribe in OnCreate, since a PrayShow raised earlier would miss them.
 */
#include "activity/lottery/UIPray.h"

#include "activity/hub/ActivityPanelParts.h"
#include "config/tables/Activities.h"
#include "config/tables/PaymentShops.h"
#include "core/WrapInt.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "pay/VIPHelper.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/combat/effects/EffectManager.h"
#include "world/combat/effects/ParticleSystemBase.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIPray> UIPray::s_class = Engine::ClassInfo<UIPray>("UIPray");
const Engine::ClassInfo<PrayItem> PrayItem::s_class =
    Engine::ClassInfo<PrayItem>("PrayItem").Field("m_Effect", &PrayItem::m_Effect);
const Engine::ClassInfo<UIPrayWindow> UIPrayWindow::s_class =
    Engine::ClassInfo<UIPrayWindow>("UIPrayWindow")
        .Field("m_Title", &UIPrayWindow::m_Title)
        .Field("m_CloseBtn", &UIPrayWindow::m_CloseBtn)
        .Field("m_CoinObj", &UIPrayWindow::m_CoinObj)
        .Field("m_GoldObj", &UIPrayWindow::m_GoldObj);
const Engine::ClassInfo<PrayPanel> PrayPanel::s_class = Engine::ClassInfo<PrayPanel>("PrayPanel")
                                                            .Base<ActivityPanelBase>()
                                                            .Field("m_CoinObj", &PrayPanel::m_CoinObj)
                                                            .Field("m_GoldObj", &PrayPanel::m_GoldObj);

namespace {

using ActivityPanelParts::SetText;
using UICommon::UICommonMethod;
// Text ids for GameHelpers::Language. The kAsk text is formatted with the price and then
// PrayName(), so its placeholders must fit that order. The coin and gold captions also serve as
// the name ReqPray passes on.
constexpr int kGain = 301502002;
constexpr int kAsk = 301502003;
constexpr int kFree = 301502004;
constexpr int kFreeCaption = 1011379;
constexpr int kCoinCaption = 1011440;
constexpr int kGoldCaption = 1011621;
constexpr int kRemember = 1011614;

void Show(const Engine::Ref<Engine::UI::Label>& label, bool on) {
    if (Engine::UI::Label* l = label.Get())
        l->sceneObject()->set_active(on);
}

using HintWindow::CloseHint;

// Goes from the player's VIP level to a row id and then to the row; Init checks the result for
// null before reading a limit.
const VipDef* VipRow() {
    return VipDefManagerInstance::instance().GetDataByID(
        VIPHelper::GetID(GameHelpers::playerData().m_vipLevel));
}

}  // namespace

// --- UIPray ---

void UIPray::OnStart() {
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::PrayShow);
    });
}

void UIPray::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::PrayShow);
}

// --- PrayItem ---

void PrayItem::OnCreate() {
    Engine::SceneObject* root = sceneObject();
    const auto label = [root](std::string_view path) {
        return Engine::Ref<Engine::UI::Label>(UICommonMethod::FindComponent<Engine::UI::Label>(root, path));
    };
    m_ObjPayType1 = UICommonMethod::FindGameObject(root, "TitleTips/TipsLabelBg");
    m_PrayTips = label("TitleTips/TipsLabelBg/TipsLabelTimes");
    m_PrayTipsBei = label("TitleTips/TipsLabelBg/TipsLabelBaoJi");
    m_ObjPayType2 = UICommonMethod::FindGameObject(root, "TitleTips/TipsLabelBg2");
    m_PrayTipsBei2 = label("TitleTips/TipsLabelBg2/TipsLabelBaoJi");
    m_ConsumeNum = label("Infos/ConsumeInfos/Number");
    m_FreeLabel = label("Infos/ConsumeInfos/FreeLabel");
    m_PrayCount = label("Infos/PrayNumber/Number");
    m_PrayGetNum = label("Infos/GetInfos/Number");
    m_PrayBtn = UICommonMethod::FindComponent<Engine::UI::Button>(root, "Infos/PrayButton");
    m_PrayBtnLab = label("Infos/PrayButton/Label");
    m_IconTex = UICommonMethod::FindComponent<Engine::UI::Texture>(root, "IconTex");
    m_Tiaojian = label("Infos/GetInfos/Tiaojian");
}

void PrayItem::OnStart() {
    UICommonMethod::SetUiEventListenerClick(m_PrayBtn.Get() ? m_PrayBtn.Get()->sceneObject() : nullptr,
                                            [this](Engine::SceneObject*) { PrayOnClick(); });
    SetText(m_Tiaojian, GameHelpers::Language(kGain));
}

void PrayItem::OnEnable() {
    ResetEffectState();
}

// Puts back what ReqPray and PlayEffect changed: button on, icon visible, effect hidden. It runs
// one second after PlayEffect starts the effect and also from OnEnable, so an item hidden midway
// comes back usable.
void PrayItem::ResetEffectState() {
    if (Engine::UI::Button* b = m_PrayBtn.Get())
        b->set_isEnabled(true);
    if (Engine::UI::Texture* t = m_IconTex.Get())
        t->set_alpha(1);
    UICommonMethod::SetActive(m_Effect.Get(), false);
}

// The limit comes from the VIP row's column for this kind; a kind other than gold or coin leaves
// iMaxCount as it was. Without a VIP row the method stops early, so the previous record and labels
// stay.
void PrayItem::Init(const ProtoNetWorkMessage::pray_data_info& record, PrayType type) {
    m_prayType = type;
    const VipDef* vip = VipRow();
    if (!vip)
        return;
    if (type == PrayType::GoldPray)
        iMaxCount = vip->m_pray_b_ingot_times;
    else if (type == PrayType::CoinPray)
        iMaxCount = vip->m_pray_coins_times;
    m_prayData = record;
    InitData(record);
}

void PrayItem::InitData(const ProtoNetWorkMessage::pray_data_info& record) {
    // Below two, the coming pray is treated as the critical one: need_times 1 with crit_num 5
    // shows just 5 in the second tip, while need_times 3 shows 3 and 5 in the first.
    const bool critical = record.need_times() < 2;
    UICommonMethod::SetActive(m_ObjPayType1.Get(), !critical);
    UICommonMethod::SetActive(m_ObjPayType2.Get(), critical);
    if (critical) {
        SetText(m_PrayTipsBei2, std::to_string(record.crit_num()));
    } else {
        SetText(m_PrayTips, std::to_string(record.need_times()));
        SetText(m_PrayTipsBei, std::to_string(record.crit_num()));
    }
    Show(m_FreeLabel, false);
    Show(m_ConsumeNum, false);
    if (record.cost_num() != 0) {
        Show(m_ConsumeNum, true);
        // The colour is fixed when the record is drawn: a cost of 50 is red with 30 gold and white
        // with 50. PrayOnClick reads the gold again.
        const bool lacking = GameHelpers::playerData().m_gold < record.cost_num();
        SetText(m_ConsumeNum,
                (lacking ? "[ff0000]" : "[ffffff]") + std::to_string(record.cost_num()) + "[-]");
        if (m_prayType == PrayType::GoldPray)
            SetText(m_PrayBtnLab, GameHelpers::Language(kGoldCaption));
        else if (m_prayType == PrayType::CoinPray)
            SetText(m_PrayBtnLab, GameHelpers::Language(kCoinCaption));
    } else {
        Show(m_FreeLabel, true);
        SetText(m_FreeLabel, GameHelpers::Language(kFree));
        SetText(m_PrayBtnLab, GameHelpers::Language(kFreeCaption));
    }
    SetText(m_PrayCount, Format("{0}/{1}", StepDown(record.times()), iMaxCount));
    SetText(m_PrayGetNum, std::to_string(record.item_num()));
}

std::string PrayItem::PrayName() const {
    if (m_prayType == PrayType::GoldPray)
        return GameHelpers::Language(301500002);
    if (m_prayType == PrayType::CoinPray)
        return GameHelpers::Language(301500001);
    return {};
}

void PrayItem::PrayOnClick() {
    const std::int32_t price = m_prayData.cost_num();
    if (price > GameHelpers::playerData().m_gold) {
        UIHelper::ShowNoGold();
        return;
    }
    // The test is strictly greater, so with iMaxCount 5 a times() of 5 still goes through and 6
    // brings up the VIP prompt. Gold is tested first, so a player held back by both sees only the
    // gold prompt.
    if (m_prayData.times() > iMaxCount) {
        UIHelper::ShowGoVip();
        return;
    }
    if (price > 0 && !UIManager::instance().DontShowAgain(m_dontShowName)) {
        UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        if (!hint)
            return;
        // The dialog may outlive the item, so its callbacks hold a Ref and test it before use;
        // CloseHint still runs when the item is gone.
        Engine::Ref<PrayItem> self(this);
        hint->SetHint(
            HintType::Both | HintType::Remember | HintType::Text,
            Format(GameHelpers::Language(kAsk), price, PrayName()), GameHelpers::Language(70002),
            [self] {
                CloseHint();
                if (PrayItem* item = self.Get())
                    item->ToggleAction(false);
            },
            GameHelpers::Language(70001),
            [self] {
                CloseHint();
                if (PrayItem* item = self.Get())
                    item->ReqPray();
            },
            false, GameHelpers::Language(kRemember),
            [self](bool on) {
                if (PrayItem* item = self.Get())
                    item->ToggleAction(on);
            });
        return;
    }
    ReqPray();
}

// The dialog's tick box stores or drops the key as soon as it changes. The first button's callback
// drops it again, while the one that sends the pray leaves it as it stands.
void PrayItem::ToggleAction(bool state) {
    if (state)
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}

void PrayItem::ReqPray() {
    // Switched off to stop a second click while the effect plays; ResetEffectState switches it
    // back on.
    if (Engine::UI::Button* b = m_PrayBtn.Get())
        b->set_isEnabled(false);
    PlayEffect();
    if (m_prayData.need_times() < 2)
        PlayBaoEffect();
    const std::string name = m_prayType == PrayType::CoinPray   ? GameHelpers::Language(kCoinCaption)
                             : m_prayType == PrayType::GoldPray ? GameHelpers::Language(kGoldCaption)
                                                                : std::string();
    // Other kinds report no spend.
    const std::int32_t price = name.empty() ? 0 : m_prayData.cost_num();
    UIPrayDataMgr::instance().ReqPray(static_cast<PrayType>(m_prayData.type()), price, name);
}

void PrayItem::PlayEffect() {
    if (!m_Effect.Get())
        return;
    if (Engine::UI::Texture* t = m_IconTex.Get())
        t->set_alpha(0);
    m_Effect.Get()->set_active(true);
    Engine::Ref<PrayItem> self(this);
    // The Ref lets the delayed call find the item gone. The reset also hides the effect, so one
    // that runs longer than a second is cut short.
    Invoke("ResetEffectState", 1.0f, [self] {
        if (PrayItem* item = self.Get())
            item->ResetEffectState();
    });
}

void PrayItem::PlayBaoEffect() {
    ParticleSystemBase* effect = EffectManager::instance().Play<ParticleSystemBase>("ui_qifu_bao", 1);
    if (!effect)
        return;
    // Offset and scale are reset after parenting, so the effect sits at the item's origin at
    // normal size whatever local values it had before.
    Engine::Transform* t = effect->transform();
    t->SetParent(transform(), false);
    t->set_localPosition(Engine::Vector3(0, 0, 0));
    t->set_localScale(Engine::Vector3(1, 1, 1));
    effect->AutoRemoveByLoopOnce();
}

// --- the two items ---

void PrayItems::InitData() {
    PrayCoinShow();
    PrayGoldShow();
}

// A kind with no record yet, or an empty item reference, is skipped, so the item keeps what it
// last showed.
void PrayItems::PrayCoinShow() {
    const auto& records = UIPrayDataMgr::instance().DicPrayData;
    const auto it = records.find(PrayType::CoinPray);
    if (it != records.end())
        if (PrayItem* item = m_CoinObj.Get())
            item->Init(it->second, PrayType::CoinPray);
}

void PrayItems::PrayGoldShow() {
    const auto& records = UIPrayDataMgr::instance().DicPrayData;
    const auto it = records.find(PrayType::GoldPray);
    if (it != records.end())
        if (PrayItem* item = m_GoldObj.Get())
            item->Init(it->second, PrayType::GoldPray);
}

// PrayFun stands for both items; an unlisted kind redraws nothing.
void PrayItems::RefPray(PrayType type) {
    switch (type) {
        case PrayType::GoldPray:
            PrayGoldShow();
            break;
        case PrayType::CoinPray:
            PrayCoinShow();
            break;
        case PrayType::PrayFun:
            PrayCoinShow();
            PrayGoldShow();
            break;
        default:
            break;
    }
}

// --- UIPrayWindow ---

void UIPrayWindow::OnCreate() {
    UICommonMethod::SetUiEventListenerClick(m_CloseBtn.Get(), [](Engine::SceneObject*) {
        UIManager::instance().CloseUIPopState<UIPray>(ePanelShowStyle::Nomal);
    });
    UIEventManager& ui = UIEM::instance();
    // Subscribed here, ahead of OnStart, because OnStart raises PrayShow itself and the window has
    // to be listening by then.
    ui.AddEvent(UIEventEnum::PrayShow, this, &UIPrayWindow::Refresh);
    ui.AddEvent<PrayType>(UIEventEnum::PrayShowRef, this, nullptr, [this](PrayType t) { RefPray(t); });
}

void UIPrayWindow::OnStart() {
    UIEM::instance().OnEvent(UIEventEnum::PrayShow);
}

void UIPrayWindow::OnDestroy() {
    // HasInstance is asked first because the event manager may already be gone at shutdown.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::PrayShow, this, &UIPrayWindow::Refresh);
    // Removal passes the same owner and null method as AddEvent did; the lambda itself is not
    // needed to find the entry.
    ui.RemoveEvent<PrayType>(UIEventEnum::PrayShowRef, this, nullptr);
}

// --- PrayPanel ---

void PrayPanel::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::PrayShow, this, &PrayPanel::Refresh);
    ui.AddEvent<PrayType>(UIEventEnum::PrayShowRef, this, nullptr, [this](PrayType t) { RefPray(t); });
}

void PrayPanel::OnDestroy() {
    if (!UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::PrayShow, this, &PrayPanel::Refresh);
    ui.RemoveEvent<PrayType>(UIEventEnum::PrayShowRef, this, nullptr);
}

// The base takes the data first; PrayShow then reaches this panel's Refresh, and UIPrayWindow's
// too if that window is alive.
void PrayPanel::Init(ActivityDataBase* data) {
    ActivityPanelBase::Init(data);
    UIEM::instance().OnEvent(UIEventEnum::PrayShow);
}

// --- PrayActivityData ---

// Not in the activity factory: the client never makes one itself; whoever registers one with the
// activity manager gets the pray page in the reward-activity window.

void PrayActivityData::Construct(const ActivityDef* def) {
    // The base runs first, so the values set below stand whatever it wrote. A null def still
    // selects the pray page, with name and id left as they were after the base call.
    RewardActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::Pray;
    if (def) {
        mname = std::string(def->m_des.view());
        m_id = def->m_iD;
    }
}

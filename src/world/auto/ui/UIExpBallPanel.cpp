/*
 * Runs the exp-ball window: a shell that loads the layout and a content class that offers up to
 * three ways to take the experience. The shell raises UpdateExpPanel after loading and on each
 * Show, and the content answers with SetPanel, which fills the labels and preselects a choice. The
 * Select methods record the use type and the VIP level it needs; ReceiveExp and BuyExp check these
 * before SendUse sends them. The ball comes from the static m_SelectedItem, so it must be set
 * before the window is refreshed.
 */
#include "world/auto/ui/UIExpBallPanel.h"

#include <cmath>

#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "protocol/GameCode.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoHooks.h"
#include "world/auto/ui/ExpBallData.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIExpBallPanel> UIExpBallPanel::s_class =
    Engine::ClassInfo<UIExpBallPanel>("UIExpBallPanel");
// The strings are registered names, independent of the C++ identifiers, so renaming a member does
// not rename its entry here.
const Engine::ClassInfo<ExpBallPanel> ExpBallPanel::s_class =
    Engine::ClassInfo<ExpBallPanel>("ExpBallPanel")
        .Field("m_normalLabel", &ExpBallPanel::m_normalLabel)
        .Field("m_vipLabel", &ExpBallPanel::m_vipLabel)
        .Field("m_svipLabel", &ExpBallPanel::m_svipLabel)
        .Field("m_normalSelect", &ExpBallPanel::m_normalSelect)
        .Field("m_vipSelect", &ExpBallPanel::m_vipSelect)
        .Field("m_svipSelect", &ExpBallPanel::m_svipSelect)
        .Field("m_svipChoice", &ExpBallPanel::m_svipChoice)
        .Field("m_receiveBtn", &ExpBallPanel::m_receiveBtn)
        .Field("m_buyBtn", &ExpBallPanel::m_buyBtn)
        .Field("m_buyLabel", &ExpBallPanel::m_buyLabel)
        .Field("m_prop", &ExpBallPanel::m_prop)
        .Method("SelectNormal", &ExpBallPanel::SelectNormal)
        .Method("SelectVip", &ExpBallPanel::SelectVip)
        .Method("SelectSVip", &ExpBallPanel::SelectSVip)
        .Method("ReceiveExp", &ExpBallPanel::ReceiveExp)
        .Method("BuyExp", &ExpBallPanel::BuyExp)
        .Method("Close", &ExpBallPanel::Close);

// Starts as a blank item, not null, so the fallback in SetPanel applies only after something has
// stored null.
std::shared_ptr<Item> ExpBallPanel::m_SelectedItem = std::make_shared<Item>();

namespace {

constexpr const char* kOpenSound = "SFX_OpenUI";

using WidgetSet::SetText;

using WidgetSet::SetActive;

using HintWindow::CloseHint;

// Uses the same show style and camera type as the OpenUI call in ExpBallBtn.
void CloseWindow() {
    UIManager::instance().CloseUI<UIExpBallPanel>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

PlayerData* Player() {
    return GameGlobalData::HasInstance() ? &GameGlobalData::instance().playerData() : nullptr;
}

// Experience of a full ball at a rate, as the window shows it: the rate cut to a whole number.
std::int64_t TimesRate(std::int32_t capacity, std::int32_t rate) {
    // Widening before the multiplication avoids 32-bit overflow: 2000000000 at rate 3 gives
    // 6000000000.
    return static_cast<std::int64_t>(capacity) * rate;
}

}  // namespace

void UIExpBallPanel::OnStart() {
    // The event waits for a successful load because ExpBallPanel listens only from its OnCreate
    // onwards.
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::UpdateExpPanel);
    });
}

void UIExpBallPanel::Show() {
    UIPanelBase::Show();
    // Raised on each showing, so a window that is already loaded refreshes for the ball selected
    // since.
    UIEM::instance().OnEvent(UIEventEnum::UpdateExpPanel);
}

// The VIP terms are read once here, and SetPanel then takes the rate from the stored data on each
// refresh.
void ExpBallPanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::UpdateExpPanel, this, &ExpBallPanel::SetPanel);
    if (GameGlobalData::HasInstance())
        if (ExpBallData* ball = GameGlobalData::instance().ExpBall())
            ball->GetVipAttr();
}

void ExpBallPanel::OnDestroy() {
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::UpdateExpPanel, this, &ExpBallPanel::SetPanel);
}

bool ExpBallPanel::IsSuperVipKind() const {
    return m_SelectedItem && m_SelectedItem->Param1() == kSuperVipKind;
}

// A position beyond the end of the list reads as 0, so a short or missing list yields zero rates,
// levels and cost instead of an invalid access.
std::int32_t ExpBallPanel::Value(std::size_t index) const {
    return index < m_constDefValue.size() ? m_constDefValue[index] : 0;
}

void ExpBallPanel::SetPanel() {
    if (!m_constRead) {
        // Set before the lookup, so a missing row is not searched for again on each refresh; the
        // list then stays empty.
        m_constRead = true;
        m_expBallDef = ConstDefineDefManagerInstance::instance().GetDataByID(
            static_cast<int>(eConstDefine::ExpBallLevel));
        // Either separator may appear in the list.
        if (m_expBallDef)
            m_constDefValue = TableHelper::GetIntArray(m_expBallDef->m_value_list, ",;");
    }
    if (!m_SelectedItem)
        m_SelectedItem = GameHelpers::GetCurrentEXPItem();
    const Item& ball = *m_SelectedItem;
    if (GameGlobalData::HasInstance())
        if (ExpBallData* data = GameGlobalData::instance().ExpBall())
            m_vipRate = data->VipRate();
    const std::int32_t capacity = ball.Param2();
    // This kind takes its terms from the constant list: positions 0 and 1 are the VIP rate and
    // level, and 3, 4 and 5 the third choice's rate, level and cost. With "2;1;0;3;6;100" and a
    // capacity of 1000, the VIP label gets 2, 2000 and 1, and the third label gets 3, 3000, 6 and
    // 100.
    if (IsSuperVipKind()) {
        SetText(m_normalLabel, Format(GameHelpers::Language(1013247), capacity));
        const std::int32_t vipRate = Value(0);
        SetText(m_vipLabel,
                Format(GameHelpers::Language(1011651), vipRate, TimesRate(capacity, vipRate), Value(1)));
        // Replaces the rate taken from ExpBallData above, because BuyExp later uses m_vipRate to
        // work out the amount in its confirmation.
        m_vipRate = static_cast<float>(Value(3));
        m_needVipLv = Value(4);
        m_cost = Value(5);
        SetText(m_buyLabel, GameHelpers::Language(10030));
        const std::int32_t rate = static_cast<std::int32_t>(m_vipRate);
        // A cost of 0 selects a text without a price and a different button label; BuyExp treats
        // the same value as a purchase that needs no confirmation.
        if (m_cost != 0) {
            SetText(m_svipLabel, Format(GameHelpers::Language(1011652), rate, TimesRate(capacity, rate),
                                        m_needVipLv, m_cost));
        } else {
            SetText(m_svipLabel,
                    Format(GameHelpers::Language(1011651), rate, TimesRate(capacity, rate), m_needVipLv));
            SetText(m_buyLabel, GameHelpers::Language(80043));
        }
        SetActive(m_svipChoice, true);
        // The choice is preselected on each refresh, so an UpdateExpPanel event discards whatever
        // the player had picked.
        SelectSVip();
    } else {
        SetText(m_normalLabel, Format(GameHelpers::Language(304503001), m_normalRate, capacity));
        // The product stays a float here, so a fractional rate counts in full: 1000 at 1.5 gives
        // 1500, where TimesRate would be handed a rate of 1.
        SetText(m_vipLabel, Format(GameHelpers::Language(304503002), m_vipRate,
                                   static_cast<float>(capacity) * m_vipRate));
        SetActive(m_svipChoice, false);
        SelectVip();
    }
    m_propData.Set(ball.ItemID(), 1, false);
    if (Prop* prop = m_prop.Get()) {
        prop->Set(m_propData);
        prop->SetNumber("X1");
    }
}

// Turns all three frames off before lighting one, which keeps at most one lit; a null frame leaves
// them all off.
void ExpBallPanel::Highlight(Engine::SceneObject* frame) {
    SetActive(m_normalSelect, false);
    SetActive(m_vipSelect, false);
    SetActive(m_svipSelect, false);
    if (frame)
        frame->set_active(true);
}

void ExpBallPanel::SelectNormal() {
    Highlight(m_normalSelect.Get());
    m_selectedType = 0;
    SetActive(m_receiveBtn, true);
    SetActive(m_buyBtn, false);
    if (IsSuperVipKind())
        m_needVipLv = 1;
}

void ExpBallPanel::SelectVip() {
    Highlight(m_vipSelect.Get());
    const bool super = IsSuperVipKind();
    // For the super VIP kind this choice is type 1; for other balls the type comes from the item
    // itself, or is 0 when no item is selected.
    m_selectedType = super ? 1 : (m_SelectedItem ? m_SelectedItem->UseType() : 0);
    SetActive(m_receiveBtn, true);
    SetActive(m_buyBtn, false);
    if (super)
        m_needVipLv = Value(1);
}

void ExpBallPanel::SelectSVip() {
    Highlight(m_svipSelect.Get());
    // Type 2 is the only choice that swaps the receive button for the buy button, so it is
    // confirmed through BuyExp.
    m_selectedType = 2;
    SetActive(m_buyBtn, true);
    SetActive(m_receiveBtn, false);
    if (IsSuperVipKind())
        m_needVipLv = Value(4);
}

// Sends one use of the selected ball, identified by its bag position and its item id. The type is
// whatever the last Select method stored, so one of them must have run first.
void ExpBallPanel::SendUse() {
    if (!m_SelectedItem)
        return;
    ProtoNetWorkMessage::c2gs_use_item msg;
    msg.set_index(m_SelectedItem->PackagePos());
    msg.set_type(m_selectedType);
    msg.set_num(1);
    msg.set_item_data_id(m_SelectedItem->ItemID());
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_use_item);
}

void ExpBallPanel::ReceiveExp() {
    PlayerData* player = Player();
    const std::int32_t vip = player ? player->m_vipLevel : 0;
    // This check comes first: with a super VIP ball that needs level 3, a player at VIP 2 is sent
    // to GoVIP and nothing is used.
    if (IsSuperVipKind() && vip < m_needVipLv) {
        GoVIP();
        return;
    }
    // A choice other than type 0 needs some VIP level. At VIP 0 the window closes and the
    // first-payment page opens instead, with no use request sent.
    if (m_selectedType != 0 && vip == 0) {
        Close();
        AudioPlayHelper::PlaySFX(kOpenSound);
        AutoHooks::OpenFirstPay()();
        return;
    }
    SendUse();
    Close();
}

void ExpBallPanel::BuyExp() {
    PlayerData* player = Player();
    // A missing player is handled like too low a level, so the code below can rely on the pointer.
    if (!player || player->m_vipLevel < m_needVipLv) {
        GoVIP();
        return;
    }
    if (player->m_gold < m_cost) {
        UIHelper::ShowNoGold();
        return;
    }
    if (m_cost == 0) {
        SendUse();
        Close();
        return;
    }
    // The confirmation names the price and the total gain: a cost of 100, a capacity of 1000 and a
    // rate of 3 show 100 and 3000.
    const std::int32_t capacity = m_SelectedItem ? m_SelectedItem->Param2() : 0;
    const std::string text = Format(GameHelpers::Language(1011255), m_cost,
                                    TimesRate(capacity, static_cast<std::int32_t>(m_vipRate)));
    // The panel may be gone by the time the player answers, so the callback closes the hint first
    // and sends the use only if the Ref still yields a panel.
    Engine::Ref<ExpBallPanel> self(this);
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(HintType::Both | HintType::Text, text, GameHelpers::Language(70002), &CloseHint,
                      GameHelpers::Language(70001), [self] {
                          CloseHint();
                          if (ExpBallPanel* panel = self.Get()) {
                              panel->SendUse();
                              panel->Close();
                          }
                      });
}

void ExpBallPanel::GoVIP() {
    // The action captures nothing and closes through the free function CloseWindow, so it can be
    // static and does not depend on this panel still existing.
    static const UICommonHint::Action toVip = [] {
        // The hint and the exp-ball window are closed before the VIP page opens, so neither
        // remains on top of it.
        CloseHint();
        CloseWindow();
        AudioPlayHelper::PlaySFX(kOpenSound);
        AutoHooks::OpenVipPrivilege()();
    };
    if (UICommonHint* hint =
            UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(1011629),
                      GameHelpers::Language(70002), &CloseHint, GameHelpers::Language(70001), toVip);
}

void ExpBallPanel::Close() {
    CloseWindow();
}

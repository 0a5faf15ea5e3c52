/*
 * Runs one ghost-wheel draw as two server exchanges with a spin between them. OnClickDrawBtn sends
 * the first request, FirstBack stores the sector that comes back and starts the wheel, OnDrawEnd
 * sends the second request, and SecondBack opens the reward window. m_stopIndex carries the sector
 * through these steps, while m_awaitingSecond marks the stretch in which the second request is
 * still owed. InitData has to run before a draw, because it loads the row and the prize list in
 * which the cost and the sector are looked up.
 */
#include "growth/ghost/moPanPanel.h"

#include "activity/lottery/DaZhuanPan.h"
#include "config/TableHelper.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/DebugHelper.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/ghost/moPanShopPanel.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/windows/UICommonGainReward.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<moPanPanel> moPanPanel::s_class =
    Engine::ClassInfo<moPanPanel>("moPanPanel")
        .Field("m_shopObj", &moPanPanel::m_shopObj)
        .Field("m_name", &moPanPanel::m_name)
        .Field("m_curJifen", &moPanPanel::m_curJifen)
        .Field("m_costJifen", &moPanPanel::m_costJifen)
        .Field("m_des", &moPanPanel::m_des)
        .Field("m_dazhuanPan", &moPanPanel::m_dazhuanPan)
        .Field("m_drawObj", &moPanPanel::m_drawObj)
        .Field("m_nodrawObj", &moPanPanel::m_nodrawObj)
        .Field("m_DrawList", &moPanPanel::m_DrawList)
        .Field("m_arrow", &moPanPanel::m_arrow)
        .Field("m_guangList", &moPanPanel::m_guangList)
        .Field("m_toggle", &moPanPanel::m_toggle)
        .Field("m_shopPanel", &moPanPanel::m_shopPanel)
        .Method("OnClickShop", &moPanPanel::OnClickShop)
        .Method("OnClickDrawBtn", &moPanPanel::OnClickDrawBtn)
        .Method("ToggleCallBack", &moPanPanel::ToggleCallBack)
        .Method("OnHideWnd", &moPanPanel::OnHideWnd);

namespace {

using WidgetSet::Active;

using WidgetSet::SetText;

// Creates the copy info on first use, so the page can draw itself before any server data has
// arrived. The reference is good only while m_moyuInfo holds this message, so callers fetch it
// again in each call instead of keeping it.
MoHunMgr::CopyInfo& Copy() {
    MoHunMgr& mgr = MoHunMgr::instance();
    if (!mgr.m_moyuInfo)
        mgr.m_moyuInfo = std::make_shared<MoHunMgr::CopyInfo>();
    return *mgr.m_moyuInfo;
}

}  // namespace

// Each event added here has its matching RemoveEvent in OnDestroy; a handler left behind would
// point at a destroyed page.
void moPanPanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::MoPanPanelFresh, this, &moPanPanel::FreshData);
    UIEM::instance().AddEvent(UIEventEnum::MoPanPanelFirstDrawBack, this, &moPanPanel::FirstBack);
    UIEM::instance().AddEvent(UIEventEnum::MopanPanelSecondDrawBack, this, &moPanPanel::SecondBack);
}

void moPanPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MoPanPanelFresh, this, &moPanPanel::FreshData);
    UIEM::instance().RemoveEvent(UIEventEnum::MoPanPanelFirstDrawBack, this, &moPanPanel::FirstBack);
    UIEM::instance().RemoveEvent(UIEventEnum::MopanPanelSecondDrawBack, this, &moPanPanel::SecondBack);
}

void moPanPanel::OnDisable() {
    // Hidden mid-spin, the wheel's routine stops with it: confirm the draw so that the spent points
    // are not left without their prize.
    if (!m_awaitingSecond)
        return;
    if (DaZhuanPan* wheel = m_dazhuanPan.Get())
        wheel->mIsPlaying = false;
    // OnDrawEnd clears m_awaitingSecond, so an end callback that still arrives from the wheel
    // finds nothing left to send.
    OnDrawEnd();
}

void moPanPanel::ResetArrow() {
    for (const auto& ref : m_guangList)
        if (Engine::UI::Sprite* sp = ref.Get())
            sp->set_alpha(0);
    if (Engine::Transform* arrow = m_arrow.Get())
        arrow->set_localPosition(_arrowPos);
    if (DaZhuanPan* wheel = m_dazhuanPan.Get())
        wheel->mIsPlaying = false;
    Active(m_nodrawObj, false);
    Active(m_drawObj, true);
}

void moPanPanel::InitData() {
    const MoHunMgr::CopyInfo& copy = Copy();
    _def = GhostDemonsDefManagerInstance::instance().GetDataByID(copy.copy_level());
    // Positions in m_datas matter: entry k feeds icon k and is the prize of sector k + 1. A reward
    // entry {5001, 2, 0} becomes two bound items, while {5001, 2} or {5001, 2, 1} gives unbound
    // ones. Without a table row the list stays empty.
    m_datas.clear();
    if (_def) {
        SetText(m_name, Format(GameHelpers::Language(9101152), GameHelpers::GetNumChinese(_def->m_iD + 1)));
        Active(m_shopObj, _def->m_ifShop == 1);
        // Flag 0 marks a bound prize here.
        for (const auto& entry : TableHelper::GetListIntArray(_def->m_reward))
            if (entry.size() >= 2)
                m_datas.emplace_back(entry[0], entry[1], entry.size() >= 3 && entry[2] == 0);
    }
    SetText(m_des, GameHelpers::Language(886810));
    sceneObject()->set_active(true);
    for (std::size_t k = 0; k < m_DrawList.size(); ++k)
        if (Prop* icon = m_DrawList[k].Get(); icon && k < m_datas.size())
            icon->Set(m_datas[k]);
    FreshData();
}

// Also handles MoPanPanelFresh. The score is pushed on to the shop because its label does not
// fetch the number itself.
void moPanPanel::FreshData() {
    const MoHunMgr::CopyInfo& copy = Copy();
    SetText(m_curJifen, std::to_string(copy.score()));
    SetText(m_costJifen, std::to_string(_def ? _def->m_consumeIntegral : 0));
    if (moPanShopPanel* shop = m_shopPanel.Get())
        shop->SetScore(copy.score());
}

void moPanPanel::OnClickShop() {
    if (moPanShopPanel* shop = m_shopPanel.Get())
        shop->InitShow();
}

void moPanPanel::OnClickDrawBtn() {
    const std::int32_t cost = _def ? _def->m_consumeIntegral : 0;
    // A score equal to the cost is enough: 100 points pay for a draw of 100. Nothing is deducted
    // here, and the wheel stays still until FirstBack runs.
    if (Copy().score() < cost) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(886813));
        return;
    }
    if (GameHelpers::playerData().GetNullBoxCount() == 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(70094));
        return;
    }
    MoHunMgr::instance().ReqMoPanFirstDraw(cost);
}

void moPanPanel::FirstBack(std::int32_t panelId) {
    DaZhuanPan* wheel = m_dazhuanPan.Get();
    if (!wheel)
        return;
    m_stopIndex = panelId;
    // The offset stays below half of a 36-degree sector, so the landing ranges of neighbours never
    // meet: sector 1 covers -14 to 14 and sector 2 covers 22 to 50.
    wheel->m_offest = std::uniform_int_distribution<int>(-14, 14)(m_random);
    // Sectors count from 1, hence the one sector taken off again: sector 3 with an offset of -5
    // gives -5 + 108 - 36 = 67 degrees.
    TotalAngle = wheel->m_offest + panelId * kSectorAngle - kSectorAngle;
    isJump = UIManager::instance().DontShowAgain(m_dontShowName);
    if (Engine::UI::Toggle* toggle = m_toggle.Get())
        toggle->Set(isJump, false);
    // Set before the wheel gets its callbacks: OnDrawEnd returns at once without this flag, and
    // the second request would not go out.
    m_awaitingSecond = true;
    const auto start = [this] { OnDrawStart(); };
    const auto end = [this] { OnDrawEnd(); };
    if (isJump)
        wheel->JumpAnimSpin(static_cast<float>(TotalAngle), start, end);
    else
        wheel->StartSpinning(kSpinCycles, kSpinSeconds, static_cast<float>(TotalAngle), start, end);
}

void moPanPanel::OnDrawStart() {
    Active(m_nodrawObj, true);
    Active(m_drawObj, false);
}

// Reached from the wheel's end callback and from OnDisable. Testing and clearing the flag first
// limits each spin to one second-stage request.
void moPanPanel::OnDrawEnd() {
    if (!m_awaitingSecond)
        return;
    m_awaitingSecond = false;
    MoHunMgr::instance().ReqMoPanSecondDraw();
    CommonGainRewardMgr& reward = CommonGainRewardMgr::instance();
    // A close action that is already installed is kept.
    if (!reward.m_GainAct)
        reward.m_GainAct = [] {
            UIManager::instance().CloseUI<UICommonGainReward>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        };
    Active(m_nodrawObj, false);
    Active(m_drawObj, true);
}

void moPanPanel::SecondBack() {
    // The sector comes from the server: one outside the prizes is logged and shows nothing.
    if (m_stopIndex < 1 || m_stopIndex > static_cast<std::int32_t>(m_datas.size())) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::UI,
                                  "ghost wheel: no prize for sector " + std::to_string(m_stopIndex));
        return;
    }
    // The range check above makes the subtraction fit: with ten prizes, sectors 1 to 10 map to
    // indexes 0 to 9.
    const PropData& prize = m_datas[static_cast<std::size_t>(m_stopIndex - 1)];
    CommonGainRewardMgr::instance().SetPropData2(prize.id(), prize.number(), prize.binding());
    // Updated only when a prize is shown; OnHideWnd turns the wheel to this sector.
    m_initIndex = m_stopIndex;
    UIManager::instance().OpenUI<UICommonGainReward>(ePanelShowStyle::CenterScaleBigNomal,
                                                     EUICameraType::Normal);
}

void moPanPanel::ToggleCallBack() {
    Engine::UI::Toggle* toggle = m_toggle.Get();
    // An unset toggle counts as off, which also removes the stored choice that FirstBack reads at
    // the next draw.
    isJump = toggle && toggle->value();
    if (isJump)
        UIManager::instance().AddKeyToDontShowAgain(m_dontShowName);
    else
        UIManager::instance().RemoveDontShowAgain(m_dontShowName);
}

void moPanPanel::OnHideWnd() {
    DaZhuanPan* wheel = m_dazhuanPan.Get();
    if (!wheel)
        return;
    // m_offest still holds the last draw's offset, so after a shown prize the angle equals the one
    // the wheel landed on. The empty callbacks keep this turn from sending a confirmation or
    // switching the draw objects.
    TotalAngle = wheel->m_offest + m_initIndex * kSectorAngle - kSectorAngle;
    wheel->JumpAnimSpin(static_cast<float>(TotalAngle), {}, {});
}

#include "ui/hud/UIReviveHint.h"

#include <cmath>
#include <vector>

#include "app/net/MapServer.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/Time.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

ORRIN_CLASS(UIReviveHint, "UIReviveHint");

namespace {

// The list's value at the counter; a short or missing list falls back to the base price.
std::int32_t PriceAt(eConstDefine list, std::int32_t index, std::int32_t fallback) {
    const auto prices = GameHelpers::GetConstIntList(list);
    if (!prices || index < 0 || static_cast<std::size_t>(index) >= prices->size())
        return fallback;
    return (*prices)[static_cast<std::size_t>(index)];
}

void Run(const UIReviveHint::Action& action) {
    AudioPlayHelper::PlaySFX(4014);
    if (action)
        action();
}

}  // namespace

std::int32_t UIReviveHint::InPlacePrice() {
    const GlobalVariableDef* global = GameHelpers::globalVariable();
    return PriceAt(eConstDefine::NormalRevive, GameHelpers::playerData().YuanDiReviveCount(),
                   global ? global->m_recoverLifeGold : 0);
}

std::int32_t UIReviveHint::ForcedPrice() {
    return PriceAt(eConstDefine::QiangLiRevive, GameHelpers::playerData().QiangLiReviveCount(), 200);
}

void UIReviveHint::SetHint(Action left, Action center, Action right, const std::string& textTip) {
    m_left = std::move(left);
    m_center = std::move(center);
    m_right = std::move(right);
    m_textTip = textTip;
    m_timeLeft = kCountdown;
    m_counting = true;
}

void UIReviveHint::OnLeft() {
    Run(m_left);
}

void UIReviveHint::OnCenter() {
    Run(m_center);
}

void UIReviveHint::OnRight() {
    Run(m_right);
}

void UIReviveHint::OnClose() {
    m_counting = false;
    ProtoNetWorkMessage::c2gs_recover_life req;
    req.set_recover_type(4);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_recover_life);
    UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    GameHelpers::playerData().ClearCacheReviveCount();
}

int UIReviveHint::SecondsLeft() const {
    return static_cast<int>(std::ceil(std::max(0.0f, m_timeLeft)));
}

void UIReviveHint::OnUpdate() {
    if (!m_counting)
        return;
    m_timeLeft -= Engine::Time::delta();
    if (m_timeLeft <= 0)
        OnClose();
}

/*
 * Does the arithmetic and display behind a purchase count. A goods row in m_data supplies the unit
 * price and currency, m_maxCount bounds what may be picked, and m_count holds the pick. The add,
 * subtract and typed-input handlers change m_count and end in ShowNumber, which redraws the count
 * and total from the current fields. A derived panel therefore has to set m_data and m_maxCount
 * before these handlers give meaningful results.
 */
#include "shop/MallCountPanel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shop/MallType.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

namespace {

// These values match a row's m_priceType and must stay in step with the currencies the server
// sends.
constexpr std::int16_t kGold = 2;
constexpr std::int16_t kBindCoin = 3;
constexpr std::int16_t kBindGold = 4;
constexpr std::int16_t kCredit = 8;

}  // namespace

std::int64_t MallCountPanel::Money() const {
    const PlayerData& player = GameHelpers::playerData();
    // With no row the switch sees 0 and takes the default, so the balance returned is the bind
    // gold.
    switch (m_data ? m_data->m_priceType : 0) {
        case kGold:
            return player.m_gold;
        case kBindCoin:
            return player.m_bindCoin;
        case kCredit:
            return player.m_credit;
        default:
            return player.m_bindGold;
    }
}

void MallCountPanel::ShowShortage() const {
    switch (m_data ? m_data->m_priceType : 0) {
        case kGold:
            UIHelper::ShowNoGold();
            break;
        case kBindCoin:
            UIHelper::ShowNoCoin();
            break;
        case kBindGold:
            UIHelper::ShowNoPoint();
            break;
        case kCredit:
            UIHelper::ShowHintOnlyOK(GameHelpers::Language(1011466));
            break;
        default:
            break;
    }
}

// Credit has no case here, so purchases paid in credit are reported as None.
AssetType MallCountPanel::AssetOf(std::int16_t priceType) {
    switch (priceType) {
        case kGold:
            return AssetType::Gold;
        case kBindCoin:
            return AssetType::Coin;
        case kBindGold:
            return AssetType::GoldBind;
        default:
            return AssetType::None;
    }
}

bool MallCountPanel::NothingLeft() const {
    return m_data && m_data->m_mallType == static_cast<std::int32_t>(MallType::Day) && m_maxCount == 0;
}

void MallCountPanel::ClampCount() {
    // The maximum is tested first because std::clamp is undefined when its lower bound exceeds its
    // upper one, as 1 and 0 would.
    m_count = m_maxCount < 1 ? 0 : std::clamp(m_count, 1, m_maxCount);
}

std::int64_t MallCountPanel::Cost() const {
    // The count is widened before multiplying: 999 pieces at 3,000,000 cost 2,997,000,000, which
    // no longer fits in 32 bits.
    return m_data ? std::int64_t{m_count} * m_data->m_sellPrice : 0;
}

std::int32_t MallCountPanel::Affordable() const {
    // A missing row or a price of 0 must leave here, before the division below.
    if (!m_data || m_data->m_sellPrice <= 0)
        return m_maxCount;
    // Whole units only: 1000 money at a price of 300 gives 3. The result is capped at m_maxCount
    // before narrowing, so a huge balance cannot overflow the 32-bit return.
    const std::int64_t units = Money() / m_data->m_sellPrice;
    return static_cast<std::int32_t>(std::min<std::int64_t>(units, m_maxCount));
}

void MallCountPanel::ShowNumber() {
    UICommonMethod::SetLabel(m_countLabel.Get(), std::to_string(m_count));
    const std::int64_t total = Cost();
    const std::string text = std::to_string(total);
    // The total turns red through inline colour tags once it exceeds the balance; an exactly
    // sufficient balance keeps the plain colour.
    UICommonMethod::SetLabel(m_total.Get(), Money() < total ? "[FF0000]" + text + "[-]" : text);
}

void MallCountPanel::AddCount() {
    m_count = std::min(m_count + 1, m_maxCount);
    ShowNumber();
}

void MallCountPanel::SubCount() {
    m_count = std::max(m_count - 1, 1);
    if (NothingLeft())
        m_count = 0;
    ShowNumber();
}

void MallCountPanel::OnChange() {
    const Engine::UI::Label* label = m_countLabel.Get();
    std::int32_t typed = 0;
    // Text that does not parse, such as an emptied field, leaves the previous count in place.
    if (!label || !TableHelper::TryParseInt32(label->text(), typed))
        return;
    // With a maximum of 5, typing 12 gives 5 and typing 0 gives 1.
    m_count = std::max(std::min(typed, m_maxCount), 1);
    if (NothingLeft())
        m_count = 0;
    // The corrected number is written back so the field does not keep showing the rejected input.
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value(std::to_string(m_count));
    ShowNumber();
}

void MallCountPanel::ShowItem(const MallData& data) {
    const ItemDef* def = data.m_def;
    if (def) {
        GameHelpers& helpers = GameHelpers::instance();
        UICommonMethod::SetLabel(m_name.Get(), std::string(def->m_name));
        UICommonMethod::SetLabel(m_nameR.Get(),
                                 helpers.GetStringByQuality(std::string_view(def->m_name), def->m_quality));
        UICommonMethod::SetLabel(m_info.Get(), std::string(def->m_description));
        UICommonMethod::SetSprite(m_qua.Get(), helpers.GetQualityIconName(def->m_quality));
        UICommonMethod::SetSprite(m_icon.Get(), std::string(def->m_bagicon));
    }
    UICommonMethod::SetLabel(m_price.Get(), std::to_string(data.m_sellPrice));
}

void MallCountPanel::EnableBuy() {
    Engine::SceneObject* buy = m_buy.Get();
    auto* button = buy ? buy->GetComponent<Engine::UI::Button>() : nullptr;
    if (!button)
        return;
    button->set_isEnabled(m_maxCount != 0);
    button->SetState(m_maxCount != 0 ? Engine::UI::Button::State::Normal
                                     : Engine::UI::Button::State::Disabled);
}

void MallCountPanel::ClearLabels() {
    for (const auto& label : {m_name, m_info, m_price, m_total, m_countLabel, m_nameR, m_level, m_num})
        UICommonMethod::SetLabel(label.Get(), "");
}

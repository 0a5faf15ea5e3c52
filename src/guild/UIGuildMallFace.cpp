/*
 * Runs the guild shop: a page of goods, a cell for each good and a purchase panel with a quantity.
 * Showing the page requests the shop data, and the goods are drawn when Guild_Mall is raised for
 * the guild mall, after those not meant for the player's career and sex are removed. Clicking a
 * cell opens the purchase panel and sends a copy of the good through Guild_Mall_ItemSelete. The
 * panel keeps the quantity within what is left and checks the player's devotion before it sends
 * the purchase. A money change refreshes only the balance text.
 */
#include "guild/UIGuildMallFace.h"

#include <algorithm>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "net/MapServer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/MallManager.h"
#include "shop/UIMallControl.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<UIGuildMallNode> UIGuildMallNode::s_class =
    Engine::ClassInfo<UIGuildMallNode>("UIGuildMallNode")
        .Field("m_newSign", &UIGuildMallNode::m_newSign)
        .Field("m_hotSign", &UIGuildMallNode::m_hotSign)
        .Field("m_icon", &UIGuildMallNode::m_icon)
        .Field("m_qua", &UIGuildMallNode::m_qua)
        .Field("m_name", &UIGuildMallNode::m_name)
        .Field("m_Limit", &UIGuildMallNode::m_Limit)
        .Field("m_Price", &UIGuildMallNode::m_Price)
        .Field("m_sellOver", &UIGuildMallNode::m_sellOver)
        .Field("m_selete", &UIGuildMallNode::m_selete)
        .Field("m_buyPanel", &UIGuildMallNode::m_buyPanel)
        .Method("OnSelete", &UIGuildMallNode::OnSelete);

namespace {

constexpr std::int32_t kGuildMall = 6;
// The total and the balance checks below apply to goods with this price type.
constexpr std::int16_t kLeagueDevote = 7;

Engine::ClassInfo<UIGuildMallGoldNode> GoldNodeClass() {
    Engine::ClassInfo<UIGuildMallGoldNode> info("UIGuildMallGoldNode");
    UINodeList<UIGuildMallNode>::Bind(info);
    return info;
}

// Read from the player data at each call, so the checks use the current balance and not the one
// from when the panel was opened.
std::int32_t Devote() {
    return GameHelpers::playerData().m_league_devote();
}

std::string QualityName(const ItemDef& def) {
    return GameHelpers::instance().GetStringByQuality(std::string(def.m_name), def.m_quality);
}

}  // namespace

const Engine::ClassInfo<UIGuildMallGoldNode> UIGuildMallGoldNode::s_class = GoldNodeClass();

const Engine::ClassInfo<UIGuildMallInfo> UIGuildMallInfo::s_class =
    Engine::ClassInfo<UIGuildMallInfo>("UIGuildMallInfo")
        .Field("m_info", &UIGuildMallInfo::m_info)
        .Field("m_nameR", &UIGuildMallInfo::m_nameR)
        .Field("m_num", &UIGuildMallInfo::m_num)
        .Field("m_icon", &UIGuildMallInfo::m_icon)
        .Field("m_qua", &UIGuildMallInfo::m_qua)
        .Field("m_maxBtn", &UIGuildMallInfo::m_maxBtn)
        .Field("m_price", &UIGuildMallInfo::m_price)
        .Field("m_countLabel", &UIGuildMallInfo::m_countLabel)
        .Field("m_total", &UIGuildMallInfo::m_total)
        .Field("m_input", &UIGuildMallInfo::m_input)
        .Field("m_add", &UIGuildMallInfo::m_add)
        .Field("m_sub", &UIGuildMallInfo::m_sub)
        .Field("m_buy", &UIGuildMallInfo::m_buy)
        .Field("m_buyPanel", &UIGuildMallInfo::m_buyPanel)
        .Method("AddCount", &UIGuildMallInfo::AddCount)
        .Method("SubCount", &UIGuildMallInfo::SubCount)
        .Method("OnChange", &UIGuildMallInfo::OnChange)
        .Method("Submit", &UIGuildMallInfo::Submit)
        .Method("Buy", &UIGuildMallInfo::Buy)
        .Method("CloseCallBack", &UIGuildMallInfo::CloseCallBack);

const Engine::ClassInfo<UIGuildMallFace> UIGuildMallFace::s_class =
    Engine::ClassInfo<UIGuildMallFace>("UIGuildMallFace")
        .Field("m_goodsList", &UIGuildMallFace::m_goodsList)
        .Field("m_other", &UIGuildMallFace::m_other)
        .Field("m_buyPanel", &UIGuildMallFace::m_buyPanel)
        .Field("m_League_Devote", &UIGuildMallFace::m_League_Devote);

// --- UIGuildMallNode ---

void UIGuildMallNode::SetMallData(std::shared_ptr<MallData> row) {
    if (!row)
        return;
    const MallData& data = *row;
    // The cell keeps a copy by value, which OnSelete later hands on even if the list has been
    // replaced by then.
    m_data = data;
    const ItemDef* def = data.m_def;
    if (!def)
        return;
    UICommonMethod::SetSprite(m_icon.Get(), std::string(def->m_bagicon));
    UICommonMethod::SetSprite(m_qua.Get(), GameHelpers::instance().GetQualityIconName(def->m_quality));
    UICommonMethod::SetLabel(m_name.Get(), QualityName(*def));
    if (m_seleteNode)
        UICommonMethod::SetActive(m_selete.Get(), false, true);
    UICommonMethod::SetActive(m_newSign.Get(), data.isNew, true);
    // The two signs exclude each other: a good that is both new and hot shows only the new sign.
    UICommonMethod::SetActive(m_hotSign.Get(), !data.isNew && data.isHot, true);
    UICommonMethod::SetLabel(m_Price.Get(), std::to_string(data.m_sellPrice));
    // A limit of 0 means the good is not limited, so it has neither a remaining count nor a
    // sold-out sign. With a limit of 5 and 2 bought the cell shows 3; with 5 bought it shows 0 and
    // the sign.
    if (data.m_limit == 0) {
        UICommonMethod::SetActive(m_Limit.Get(), false);
        UICommonMethod::SetActive(m_sellOver.Get(), false, true);
        return;
    }
    UICommonMethod::SetActive(m_Limit.Get(), true);
    UICommonMethod::SetLabel(m_Limit.Get(), std::to_string(data.m_limit - data.m_boughtNumber));
    UICommonMethod::SetActive(m_sellOver.Get(), data.m_limit == data.m_boughtNumber, true);
}

void UIGuildMallNode::OnSelete() {
    // A sold-out good ends in a message; the panel stays as it was and the previous selection
    // keeps its mark.
    if (m_data.m_limit != 0 && m_data.m_limit - m_data.m_boughtNumber == 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(300600001));
        return;
    }
    // The panel is opened ahead of the event, so that a listener created along with it can already
    // be subscribed when the good arrives.
    UICommonMethod::SetActive(m_buyPanel.Get(), true, true);
    // The type is spelled out because the listener is registered for an optional; deduction from
    // m_data would give plain MallData.
    UIEM::instance().OnEvent<std::optional<MallData>>(UIEventEnum::Guild_Mall_ItemSelete, m_data);
    UICommonMethod::SetActive(m_selete.Get(), true, true);
    // The comparison with this matters on a repeated click: without it the mark just switched on
    // would be switched off again.
    if (UIGuildMallNode* previous = m_seleteNode.Get(); previous && previous != this)
        UICommonMethod::SetActive(previous->m_selete.Get(), false, true);
    m_seleteNode = Engine::Ref<UIGuildMallNode>(this);
}

// --- UIGuildMallGoldNode ---

void UIGuildMallGoldNode::SetList(const std::vector<std::shared_ptr<MallData>>& list) {
    CreateNode(static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Entry 0 goes to the template node and entry i to created node i - 1, so a list of two
        // uses m_node and m_createNode[0].
        UIGuildMallNode* node = i == 0                        ? m_node.Get()
                                : i - 1 < m_createNode.size() ? m_createNode[i - 1].Get()
                                                              : nullptr;
        if (node)
            node->SetMallData(list[i]);
    }
}

// --- UIGuildMallInfo ---

void UIGuildMallInfo::OnCreate() {
    UIEM::instance().AddEvent<std::optional<MallData>>(
        UIEventEnum::Guild_Mall_ItemSelete, this, nullptr,
        [this](const std::optional<MallData>& data) { Ref(data); });
    m_subscribed = true;
    UICommonMethod::SetUiEventListenerClick(m_maxBtn.Get(),
                                            [this](Engine::SceneObject*) { MaxBtnCallBack(); });
}

void UIGuildMallInfo::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent<std::optional<MallData>>(UIEventEnum::Guild_Mall_ItemSelete, this,
                                                              nullptr);
}

// Tells the one situation in which a quantity of 0 is right. The quantity otherwise starts at 1
// and is held there by SubCount and OnChange, so each of them asks this afterwards.
bool UIGuildMallInfo::NothingLeft() const {
    return m_data && m_data->m_mallType == kGuildMall && m_maxCount == 0;
}

void UIGuildMallInfo::Ref(const std::optional<MallData>& data) {
    // An empty optional clears the panel; with m_data gone, Buy returns without sending.
    if (!data) {
        m_data.reset();
        for (const auto& label : {m_info, m_price, m_total, m_countLabel, m_nameR, m_num})
            UICommonMethod::SetLabel(label.Get(), "");
        return;
    }
    m_data = data;
    m_count = 1;
    if (const ItemDef* def = data->m_def) {
        UICommonMethod::SetLabel(m_nameR.Get(), QualityName(*def));
        UICommonMethod::SetLabel(m_info.Get(), std::string(def->m_description));
        UICommonMethod::SetSprite(m_qua.Get(), GameHelpers::instance().GetQualityIconName(def->m_quality));
        UICommonMethod::SetSprite(m_icon.Get(), std::string(def->m_bagicon));
    }
    UICommonMethod::SetLabel(m_price.Get(), std::to_string(data->m_sellPrice));
    // The count left is shown, with its word, only for a good sold in a limited number.
    UICommonMethod::SetActive(m_num.Get(), data->m_limit != 0);
    if (data->m_limit != 0) {
        const std::int32_t left = data->m_limit - data->m_boughtNumber;
        UICommonMethod::SetLabel(m_num.Get(), std::to_string(left));
        // The ceiling is what is left or kMaxCount, whichever is smaller: with a limit of 5 and 2
        // bought it is 3, unless kMaxCount is lower.
        m_maxCount = std::min(left, kMaxCount);
    } else {
        m_maxCount = kMaxCount;
    }
    UICommonMethod::SetLabel(m_countLabel.Get(), std::to_string(m_count));
    if (Engine::SceneObject* buy = m_buy.Get())
        if (auto* button = buy->GetComponent<Engine::UI::Button>()) {
            // With a ceiling of 0 the buy button is disabled, and its look is set to match.
            button->set_isEnabled(m_maxCount != 0);
            button->SetState(m_maxCount != 0 ? Engine::UI::Button::State::Normal
                                             : Engine::UI::Button::State::Disabled);
        }
    // The quantity was set to 1 above and drops to 0 for a sold-out good, which also makes Buy
    // return at once. ShowNumber has to follow, since the label still says 1.
    if (NothingLeft())
        m_count = 0;
    ShowNumber();
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value("");
}

void UIGuildMallInfo::ShowNumber() {
    UICommonMethod::SetLabel(m_countLabel.Get(), std::to_string(m_count));
    if (m_data && m_data->m_priceType == kLeagueDevote)
        UICommonMethod::SetLabel(m_total.Get(),
                                 std::to_string(std::int64_t{m_count} * std::int64_t{m_data->m_sellPrice}));
}

void UIGuildMallInfo::AddCount() {
    // At the ceiling the quantity stays put. For a sold-out good 0 + 1 is limited to 0 again.
    m_count = std::min(m_count + 1, m_maxCount);
    ShowNumber();
}

void UIGuildMallInfo::SubCount() {
    // The floor of 1 comes first and the sold-out case then overrides it; the other way round, the
    // 0 would be raised to 1.
    m_count = std::max(m_count - 1, 1);
    if (NothingLeft())
        m_count = 0;
    ShowNumber();
}

void UIGuildMallInfo::OnChange() {
    const Engine::UI::Label* label = m_countLabel.Get();
    std::int32_t typed = 0;
    // The typed number is read from the label. A text that does not parse leaves the quantity as
    // it was.
    if (!label || !TableHelper::TryParseInt32(label->text(), typed))
        return;
    // std::clamp requires the lower bound not to exceed the upper, so the upper one is raised to
    // at least 1 when the ceiling is 0. With a ceiling of 3, typing 0 gives 1 and typing 9 gives
    // 3.
    m_count = std::clamp(typed, 1, std::max(1, m_maxCount));
    if (NothingLeft())
        m_count = 0;
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value(std::to_string(m_count));
    ShowNumber();
}

void UIGuildMallInfo::MaxBtnCallBack() {
    // The price test keeps the division from running with 0. A balance of 250 at a price of 80
    // pays for 3 pieces, as the integer division drops the rest; with a ceiling of 2 the result is
    // 2.
    if (m_data && m_data->m_priceType == kLeagueDevote && m_data->m_sellPrice > 0)
        m_count = std::min(m_maxCount, Devote() / m_data->m_sellPrice);
    if (m_count == 0) {
        UIHelper::ShowNoLeagueDevote();
        return;
    }
    ShowNumber();
}

void UIGuildMallInfo::Buy() {
    if (m_count == 0 || !m_data)
        return;
    // The balance is compared again at the moment of buying, in 64 bits so that a large total
    // cannot wrap. A balance equal to the total is enough.
    if (m_data->m_priceType == kLeagueDevote &&
        std::int64_t{Devote()} < std::int64_t{m_count} * std::int64_t{m_data->m_sellPrice}) {
        UIHelper::ShowNoLeagueDevote();
        return;
    }
    MallManager::SendBuy(m_data->m_id, m_count);
    // The panel closes as soon as the request is sent, without waiting for its result.
    CloseCallBack();
}

// This only hides the panel; the good and the quantity remain until the next selection overwrites
// them.
void UIGuildMallInfo::CloseCallBack() {
    UICommonMethod::SetActive(m_buyPanel.Get(), false, true);
}

// --- UIGuildMallFace ---

void UIGuildMallFace::OnCreate() {
    // The player data passed along is not used: InitData builds the balance text afresh.
    UIEM::instance().AddEvent<PlayerData*>(UIEventEnum::MainPlayerMoneyChange, this, nullptr,
                                           [this](PlayerData*) { InitData(); });
    UIEM::instance().AddEvent<MallType>(UIEventEnum::Guild_Mall, this, nullptr,
                                        [this](MallType type) { Ref(type); });
    m_subscribed = true;
}

void UIGuildMallFace::OnDestroy() {
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    // Removal names the same event type, owner and null method as the registration in OnCreate.
    UIEM::instance().RemoveEvent<PlayerData*>(UIEventEnum::MainPlayerMoneyChange, this, nullptr);
    UIEM::instance().RemoveEvent<MallType>(UIEventEnum::Guild_Mall, this, nullptr);
}

void UIGuildMallFace::OnShow() {
    UIMallControl::m_currentSelect = MallType::Guild;
    // This only asks for the goods. The cells are filled later by Ref, so until then the page
    // shows what it held before.
    MallManager::SendGetShop(static_cast<std::int32_t>(MallType::Guild));
    sceneObject()->set_active(true);
    // A purchase panel left open on an earlier visit is closed again.
    UICommonMethod::SetActive(m_buyPanel.Get(), false, true);
}

void UIGuildMallFace::OnHide() {
    // The subscriptions date from OnCreate and last until OnDestroy, so hiding the page does not
    // end them.
    sceneObject()->set_active(false);
}

void UIGuildMallFace::InitData() {
    UICommonMethod::SetLabel(m_League_Devote.Get(), UIHelper::GetLeagueDevote(false));
}

void UIGuildMallFace::Ref(MallType malltype) {
    // The event carries the mall it concerns; announcements for other malls are ignored.
    if (malltype != MallType::Guild)
        return;
    InitData();
    UIGuildMallGoldNode* list = m_goodsList.Get();
    if (list)
        UICommonMethod::SetActive(list->sceneObject(), true, true);
    UICommonMethod::SetActive(m_other.Get(), true, true);
    // Without stored goods the list is empty rather than absent. value_or returns a list by value,
    // so the filtering below removes entries from this local one and not from the manager's.
    MallManager::MallList goods =
        MallManager::instance().GetMallItem(MallType::Guild).value_or(MallManager::MallList{});
    const std::int32_t career = GameHelpers::playerData().m_info.m_career;
    const std::int32_t sex = GameHelpers::instance().GetSexByCareer(career);
    // Filtering happens before the cells are filled, so the remaining goods take consecutive cells
    // without gaps.
    std::erase_if(goods,
                  [career, sex](const std::shared_ptr<MallData>& g) { return !g->ForPlayer(career, sex); });
    if (list)
        list->SetList(goods);
}

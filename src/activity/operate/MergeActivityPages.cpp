/*
 * Fills the competition, shop and rebate pages and handles buying and claiming in their rows. A
 * competition page reuses rows from its layout for the tiers of its own type, while the shop and
 * rebate pages clone one row per configuration entry at start. A row takes its state from
 * MergeActivityMgr and asks its page to lay itself out again after each change. Buying and
 * claiming only send a request; the reply comes as an event to the enabled rows, and the one with
 * the matching id updates the manager's data, itself and the red dots.
 */
#include "activity/operate/MergeActivityPages.h"

#include "activity/operate/MergeActivity.h"
#include "activity/operate/OperateTexts.h"
#include "activity/operate/UIMergeActivity.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<MergeActivityCompareView> MergeActivityCompareView::s_class =
    Engine::ClassInfo<MergeActivityCompareView>("MergeActivityCompareView")
        .Field("m_CompareObj", &MergeActivityCompareView::m_CompareObj)
        .Field("m_Grid", &MergeActivityCompareView::m_Grid)
        .Field("m_showList", &MergeActivityCompareView::m_showList)
        .Field("m_Type", &MergeActivityCompareView::m_Type);
// One row class serves competitions, shop and rebates, so a layout need not bind all of these
// fields; the labels, buttons and grid are tested for null before use.
const Engine::ClassInfo<MergeActivityCompareObj> MergeActivityCompareObj::s_class =
    Engine::ClassInfo<MergeActivityCompareObj>("MergeActivityCompareObj")
        .Field("m_Grid", &MergeActivityCompareObj::m_Grid)
        .Field("m_ItemObj", &MergeActivityCompareObj::m_ItemObj)
        .Field("m_Title", &MergeActivityCompareObj::m_Title)
        .Field("m_des", &MergeActivityCompareObj::m_des)
        .Field("m_props", &MergeActivityCompareObj::m_props)
        .Field("m_BtnBuyYet", &MergeActivityCompareObj::m_BtnBuyYet)
        .Field("m_BtnBuy", &MergeActivityCompareObj::m_BtnBuy)
        .Field("m_OriginalPrice", &MergeActivityCompareObj::m_OriginalPrice)
        .Field("m_Price", &MergeActivityCompareObj::m_Price)
        .Field("m_BtnGet", &MergeActivityCompareObj::m_BtnGet)
        .Field("m_CantGet", &MergeActivityCompareObj::m_CantGet)
        .Field("m_YetGet", &MergeActivityCompareObj::m_YetGet)
        .Field("isInDiscount", &MergeActivityCompareObj::isInDiscount)
        .Field("isInRebate", &MergeActivityCompareObj::isInRebate)
        .Method("Buy", &MergeActivityCompareObj::Buy)
        .Method("Get", &MergeActivityCompareObj::Get);
const Engine::ClassInfo<MergeActivityDiscount> MergeActivityDiscount::s_class =
    Engine::ClassInfo<MergeActivityDiscount>("MergeActivityDiscount")
        .Field("m_CompareObj", &MergeActivityDiscount::m_CompareObj)
        .Field("m_Grid", &MergeActivityDiscount::m_Grid);
const Engine::ClassInfo<MergeActivityRebate> MergeActivityRebate::s_class =
    Engine::ClassInfo<MergeActivityRebate>("MergeActivityRebate")
        .Field("m_CompareObj", &MergeActivityRebate::m_CompareObj)
        .Field("m_Grid", &MergeActivityRebate::m_Grid);

namespace {

constexpr std::int32_t kGoldItem = 80000010;  // the item that stands for gold
constexpr Engine::Color kRed{1, 0, 0, 1};

void SetShown(Engine::SceneObject* obj, bool shown) {
    if (obj)
        obj->set_active(shown);
}

void Float(std::int32_t text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(text));
}

}  // namespace

void MergeActivityCompareView::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::MergeActivity_CompareInfo, this,
                              &MergeActivityCompareView::OnInfoUpdate);
    UIEM::instance().AddEvent(UIEventEnum::MergeActivity_ConfigInfoFresh, this,
                              &MergeActivityCompareView::FreshConfigInfo);
    // The configuration may have arrived before this page was created, in which case no event will
    // follow for it.
    FreshConfigInfo();
}

void MergeActivityCompareView::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MergeActivity_CompareInfo, this,
                                 &MergeActivityCompareView::OnInfoUpdate);
    UIEM::instance().RemoveEvent(UIEventEnum::MergeActivity_ConfigInfoFresh, this,
                                 &MergeActivityCompareView::FreshConfigInfo);
}

void MergeActivityCompareView::OnEnable() {
    // Shows the place from the last reply at once; the request below brings the current one.
    if (MergeActivity::Ins)
        MergeActivity::Ins->UpdateRank(m_Rank);
    MergeActivityMgr& manager = MergeActivityMgr::instance();
    // The configuration reply raises MergeActivity_ConfigInfoFresh, so this also rebuilds the rows
    // of created competition pages.
    if (m_Type == MergeActivityCompareViewType::Cost)
        manager.RequestMergeActivityCfgData();
    manager.ReqCompareInfo(m_Type);
}

// Copies the tiers of this page's type and lays them over the layout's rows by index. It runs
// again for each new configuration, so the old copies are dropped first.
void MergeActivityCompareView::FreshConfigInfo() {
    m_datas.clear();
    for (const auto& tier : MergeActivityMgr::instance().m_CompareConfig)
        if (tier.type() == static_cast<std::int32_t>(m_Type))
            m_datas.push_back(tier);
    if (m_showList.empty())
        return;
    GameHelpers::Constitute(m_showList, static_cast<int>(m_datas.size()), false);
    for (std::size_t i = 0; i < m_showList.size(); ++i) {
        MergeActivityCompareObj* row = m_showList[i].Get();
        if (!row)
            continue;
        // A row is filled before it is shown. With 3 tiers, rows 0 to 2 are filled and shown, and
        // rows from 3 on are hidden.
        if (i < m_datas.size())
            row->Init(m_datas[i]);
        SetShown(row->sceneObject(), i < m_datas.size());
    }
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
}

void MergeActivityCompareView::OnInfoUpdate(std::int32_t pRank) {
    // Every created page hears each reply; only the page whose request it answers files it.
    if (MergeActivityMgr::instance().m_replyType != m_Type)
        return;
    // Stored twice for different readers: m_Rank for this page's next OnEnable, and the window's
    // copy for the ranking panel.
    m_Rank = pRank;
    if (MergeActivity* window = MergeActivity::Ins) {
        window->RankOf(m_Type) = pRank;
        window->UpdateRank(pRank);
    }
}

// The type decides both the wording and the number format: type 3 is shortened with a unit, types
// 1 and 2 are printed in full. An unknown type leaves only the leading text.
std::string MergeActivityCompareView::ConditionText(const ProtoNetWorkMessage::merge_compare_config& tier) {
    std::string name;
    std::string value;
    switch (tier.type()) {
        case 3:
            name = GameHelpers::Language(1011178);
            value = GameHelpers::instance().ShowNumWithUnit(tier.requirement());
            break;
        case 2:
            name = GameHelpers::Language(1011123);
            value = std::to_string(tier.requirement());
            break;
        case 1:
            name = GameHelpers::Language(1011170);
            value = std::to_string(tier.requirement());
            break;
        default:
            break;
    }
    return GameHelpers::Language(1011578) + name + value;
}

// Fills a competition row. It can run repeatedly on the same row, so icons are overwritten or
// reset rather than added.
void MergeActivityCompareObj::Init(const ProtoNetWorkMessage::merge_compare_config& data) {
    m_ID = data.id();
    if (sceneObject())
        sceneObject()->set_name(std::to_string(data.id()));
    if (Engine::UI::Label* title = m_Title.Get())
        title->set_text(data.des());
    if (Engine::UI::Label* des = m_des.Get())
        des->set_text(MergeActivityCompareView::ConditionText(data));
    // Entries are separated by semicolons, item and count by a comma: "1001,5;1002,10" fills two
    // icons, with counts 5 and 10.
    const std::vector<std::string> entries = OperateTexts::Split(data.reward(), ';');
    if (!m_props.empty())
        GameHelpers::Constitute(m_props, static_cast<int>(entries.size()), false);
    for (std::size_t i = 0; i < m_props.size(); ++i) {
        Prop* icon = m_props[i].Get();
        if (!icon)
            continue;
        // An icon beyond the entries may still hold an item from a previous filling, so it is
        // reset.
        if (i >= entries.size()) {
            icon->Reset();
            continue;
        }
        const std::vector<std::string> parts = OperateTexts::Split(entries[i], ',');
        if (parts.size() >= 2)
            icon->Set(PropData(OperateTexts::IntAt(parts, 0), OperateTexts::IntAt(parts, 1), false));
    }
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
}

// Fills a shop row. The icons are cloned and earlier ones are not removed, so it should run once
// per row, as MakeRows does.
void MergeActivityCompareObj::Init(const ProtoNetWorkMessage::merge_shop_config& data) {
    // The row keeps its own copy, because Buy and RefreshState need the price and limit later,
    // when the manager may have replaced its lists. Until it is set, both skip the shop part.
    m_ShopConfigData = data;
    m_ID = data.id();
    if (sceneObject())
        sceneObject()->set_name(std::to_string(data.id()));
    if (Engine::UI::Label* title = m_Title.Get())
        title->set_text(data.des());
    const std::vector<std::string> entries = OperateTexts::Split(data.items(), ';');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string> parts = OperateTexts::Split(entries[i], ',');
        if (parts.size() >= 2)
            AddIcon(OperateTexts::IntAt(parts, 0), OperateTexts::IntAt(parts, 1), i);
    }
    // The layout words each price (原价, 现价) beside it.
    if (Engine::UI::Label* original = m_OriginalPrice.Get())
        original->set_text(std::to_string(data.original_price()));
    if (Engine::UI::Label* price = m_Price.Get())
        price->set_text(std::to_string(data.price()));
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
}

// Fills a rebate row. As in the shop, an icon is added at each call, so one call per row is
// expected.
void MergeActivityCompareObj::Init(const ProtoNetWorkMessage::merge_pay_config& data) {
    m_PayConfigData = data;
    m_ID = data.id();
    if (sceneObject())
        sceneObject()->set_name(std::to_string(data.id()));
    if (Engine::UI::Label* title = m_Title.Get())
        title->set_text(data.des());
    // The reward is a plain amount of gold, shown as one icon whose count is that amount.
    AddIcon(kGoldItem, data.treasure(), 0);
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
}

// The icon is activated last, after its item and count are set. A failed clone is skipped and the
// other icons still get made.
void MergeActivityCompareObj::AddIcon(std::int32_t item, std::int32_t count, std::size_t index) {
    Engine::SceneObject* icon = UICommon::UICommonMethod::CreateNewObj(m_ItemObj.Get());
    if (!icon)
        return;
    icon->set_name(std::to_string(index));
    if (Prop* prop = icon->GetComponent<Prop>())
        prop->Set(PropData(item, count, false));
    icon->set_active(true);
}

// The row reaches its page through the page's static pointer, chosen by the flag set in the
// layout; a competition row has no page to notify.
void MergeActivityCompareObj::RepositionPage() const {
    if (isInDiscount && MergeActivityDiscount::mIns)
        MergeActivityDiscount::mIns->Reposition();
    if (isInRebate && MergeActivityRebate::mIns)
        MergeActivityRebate::mIns->Reposition();
}

// Subscribes only to the reply that concerns this kind of row. Replies that came while it was
// disabled were missed, hence the refresh at the end.
void MergeActivityCompareObj::OnEnable() {
    if (isInDiscount)
        UIEM::instance().AddEvent(UIEventEnum::MergeActivity_ShopBuy, this,
                                  &MergeActivityCompareObj::OnShopBuy);
    if (isInRebate)
        UIEM::instance().AddEvent(UIEventEnum::MergeActivity_PayGet, this,
                                  &MergeActivityCompareObj::OnPayGet);
    RefreshState();
}

// Mirrors OnEnable under the same flags, so these must not change while the row is enabled or a
// subscription would be left behind.
void MergeActivityCompareObj::OnDisable() {
    if (isInDiscount)
        UIEM::instance().RemoveEvent(UIEventEnum::MergeActivity_ShopBuy, this,
                                     &MergeActivityCompareObj::OnShopBuy);
    if (isInRebate)
        UIEM::instance().RemoveEvent(UIEventEnum::MergeActivity_PayGet, this,
                                     &MergeActivityCompareObj::OnPayGet);
}

// Derives all visible state from the manager's data and the copied configuration, so it can be
// called at any time after one of them changed.
void MergeActivityCompareObj::RefreshState() {
    MergeActivityMgr& manager = MergeActivityMgr::instance();
    if (isInDiscount && m_ShopConfigData) {
        const auto* info = manager.GetShopInfo(m_ID);
        // No record means nothing bought yet. With a limit of 2, a record of 1 keeps the buy
        // button and a record of 2 replaces it.
        const bool soldOut = info && info->times() >= m_ShopConfigData->limit();
        iSortPlus = soldOut ? 100 : 0;
        SetShown(m_BtnBuyYet.Get(), soldOut);
        SetShown(m_BtnBuy.Get(), !soldOut);
        // Red warns of too little gold; having exactly the price stays white.
        if (Engine::UI::Label* price = m_Price.Get())
            price->set_color(
                GameHelpers::playerData().m_gold < m_ShopConfigData->price() ? kRed : Engine::Color::White());
    }
    if (isInRebate && m_PayConfigData) {
        // The three states exclude one another, and a claimed tier wins over the amount test. For
        // a tier of 500, 300 paid gives 100 and shows the "not yet" object, 500 paid gives 0 and
        // the claim button, and a claim gives 200.
        const bool taken = manager.CheckIsGet(m_ID);
        const bool below = !taken && manager.m_YetPay < m_PayConfigData->money();
        iSortPlus = taken ? 200 : below ? 100 : 0;
        SetShown(m_YetGet.Get(), taken);
        SetShown(m_CantGet.Get(), below);
        SetShown(m_BtnGet.Get(), !taken && !below);
    }
    // Comes last so that the page lays out the rows with the states just set.
    RepositionPage();
}

// Limits how often Buy and Get react, with one clock for both. m_clicked lets the very first click
// through whatever the clock says. A refused click does not move checktime, so rapid tapping
// cannot extend the wait.
bool MergeActivityCompareObj::PassGuard() {
    const double now = Engine::Time::realTimeAsDouble();
    if (m_clicked && now - checktime < kClickGuard)
        return false;
    m_clicked = true;
    checktime = now;
    return true;
}

// Only asks the player; the request is sent from the confirmation's callback. The guard is tested
// first, so a click uses it up even if the row has no configuration yet.
void MergeActivityCompareObj::Buy() {
    if (!PassGuard() || !m_ShopConfigData)
        return;
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    const auto close = [] { UIManager::instance().CloseUI<UICommonHint>(); };
    // Without enough gold the same hint offers another choice instead: its second button closes
    // the hint and then the activity window, and no request is sent.
    if (GameHelpers::playerData().m_gold < m_ShopConfigData->price()) {
        if (hint)
            hint->SetHint(HintType::Both | HintType::Text, GameHelpers::Language(100016),
                          GameHelpers::Language(70002), close, GameHelpers::Language(70339), [close] {
                              close();
                              UIManager::instance().CloseUI<UIMergeActivity>();
                          });
        return;
    }
    if (!hint)
        return;
    // The hint can outlive the row, so the callback holds a reference and checks it rather than
    // capturing this.
    Engine::Ref<MergeActivityCompareObj> self = this;
    hint->SetHint(HintType::Both | HintType::Text,
                  Format(GameHelpers::Language(1011271), m_ShopConfigData->price(), m_ShopConfigData->des()),
                  GameHelpers::Language(70002), close, GameHelpers::Language(70001), [self, close] {
                      close();
                      if (MergeActivityCompareObj* row = self.Get())
                          row->SendBuy();
                  });
}

// Neither gold nor the purchase count changes here; the count moves in OnShopBuy once the server
// confirms.
void MergeActivityCompareObj::SendBuy() {
    ProtoNetWorkMessage::c2gs_merge_shop_buy request;
    request.set_id(m_ID);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_merge_shop_buy);
}

// Whether the tier may be claimed is not tested here; RefreshState shows the claim button only for
// a reached, unclaimed tier, and the reply code settles the rest.
void MergeActivityCompareObj::Get() {
    if (!PassGuard())
        return;
    ProtoNetWorkMessage::c2gs_merge_pay_get request;
    request.set_id(m_ID);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_merge_pay_get);
}

// Every enabled shop row hears each reply, so the id test picks the one it belongs to. Without it
// one purchase would be counted once per row.
void MergeActivityCompareObj::OnShopBuy(std::int32_t pID, std::int32_t pCode) {
    if (pID != m_ID)
        return;
    switch (pCode) {
        case 0: {
            MergeActivityMgr& manager = MergeActivityMgr::instance();
            auto* info = manager.GetShopInfo(m_ID);
            // The reply carries no count, so the local record is advanced by one. The first
            // purchase creates it with 1, the second makes it 2.
            if (info) {
                info->set_times(info->times() + 1);
            } else {
                ProtoNetWorkMessage::merge_shop_info record;
                record.set_id(pID);
                record.set_times(1);
                manager.m_ShopInfo.push_back(record);
            }
            // Must follow the change of the record, from which it works out whether the row is
            // sold out.
            RefreshState();
            if (m_ShopConfigData)
                TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(1010539), 1,
                                            static_cast<float>(m_ShopConfigData->price()), AssetType::Gold);
            break;
        }
        case 1:
            Float(70143);
            break;
        case 2:
            Float(1011281);
            break;
        case 3:
            Float(70094);
            break;
        default:
            break;
    }
    // Raised for failures as well as success, and after the record is updated, because the window
    // asks the manager again on this event.
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_Red);
}

// The counterpart of OnShopBuy for claims. The claimed ids form a set, so a repeated confirmation
// changes nothing.
void MergeActivityCompareObj::OnPayGet(std::int32_t pID, std::int32_t pCode) {
    if (pID != m_ID)
        return;
    switch (pCode) {
        case 0:
            MergeActivityMgr::instance().m_PayInfo.insert(pID);
            RefreshState();
            break;
        case 1:
            Float(1011611);
            break;
        case 2:
            Float(301701004);
            break;
        default:
            break;
    }
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_Red);
}

// --- shop and rebate pages ---

void MergeActivityRowsPage::OnCreate() {
    // The order is installed at creation, before OnStart makes the rows and lays them out.
    // Children without the row component never compare as smaller.
    if (Engine::UI::Grid* grid = m_Grid.Get()) {
        grid->set_sorting(Engine::UI::ChildSorting::Custom);
        grid->onCustomSort = [](Engine::Transform* a, Engine::Transform* b) {
            auto* x = a->sceneObject()->GetComponent<MergeActivityCompareObj>();
            auto* y = b->sceneObject()->GetComponent<MergeActivityCompareObj>();
            return x && y && x->Sort() < y->Sort();
        };
    }
}

void MergeActivityRowsPage::OnStart() {
    MakeRows();
    Reposition();
}

void MergeActivityRowsPage::Reposition() const {
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
}

// Null if the clone could not be made or has no row component; MakeRows then leaves that entry out
// and goes on.
MergeActivityCompareObj* MergeActivityRowsPage::NewRow() const {
    Engine::SceneObject* clone = UICommon::UICommonMethod::CreateNewObj(m_CompareObj.Get());
    return clone ? clone->GetComponent<MergeActivityCompareObj>() : nullptr;
}

void MergeActivityDiscount::OnCreate() {
    // Set before any row exists, because a row calls back to its page through this pointer as soon
    // as it is enabled.
    mIns = this;
    MergeActivityRowsPage::OnCreate();
}

void MergeActivityDiscount::MakeRows() {
    for (const auto& offer : MergeActivityMgr::instance().m_ShopConfig)
        if (MergeActivityCompareObj* row = NewRow()) {
            // The row is filled before activation: its OnEnable runs RefreshState, which skips a
            // shop row without configuration.
            row->Init(offer);
            row->sceneObject()->set_active(true);
        }
}

void MergeActivityRebate::OnCreate() {
    mIns = this;
    MergeActivityRowsPage::OnCreate();
}

void MergeActivityRebate::MakeRows() {
    for (const auto& tier : MergeActivityMgr::instance().m_PayConfig)
        if (MergeActivityCompareObj* row = NewRow()) {
            // Same order as in the shop: RefreshState needs the tier's amount when activation
            // triggers it.
            row->Init(tier);
            row->sceneObject()->set_active(true);
        }
}

/*
 * Builds the auction tab's filter menus and shows the listings held in UAuctionData, filtered,
 * sorted and cut into pages. Search requests leave through AllSeekHandler, run by the
 * Auction_Shousuo event; InitGoodsItem redraws the rows, run by Auction_BrowseGoodShow, by Show
 * and by the page buttons. The chosen category lives in UAuctionData::CurrentType, and ShowFilter
 * turns it into compareTag, which decides the tests that FilterFunc applies. The menus must be
 * filled before they are read, so both Show and OnStart go through StartOnce. Hide puts the
 * category and the scroll views back through Recaver.
 */
#include "shop/BrowsePanel.h"

#include <algorithm>
#include <string>

#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "net/MapServer.h"
#include "platform/FieldCodec.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupList.h"
#include "platform/ui/ScrollView.h"
#include "protocol/MessageId.h"
#include "protocol/block_26xxx.pb.h"
#include "shop/AuctionPopList.h"
#include "shop/BrowseGoodItem.h"
#include "shop/UAuctionData.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// The names are plain strings, so the compiler does not notice when one no longer matches its
// member. State built at run time, such as page, levelList and FilterMenusList, is not registered
// here.
const Engine::ClassInfo<BrowsePanel> BrowsePanel::s_class =
    Engine::ClassInfo<BrowsePanel>("BrowsePanel")
        .Field("Name", &BrowsePanel::Name)
        .Field("RarityPop", &BrowsePanel::RarityPop)
        .Field("RarityPopLabel", &BrowsePanel::RarityPopLabel)
        .Field("CareerPanel", &BrowsePanel::CareerPanel)
        .Field("LevelPanel", &BrowsePanel::LevelPanel)
        .Field("RarityPanel", &BrowsePanel::RarityPanel)
        .Field("CareerPop", &BrowsePanel::CareerPop)
        .Field("CareerPopLabel", &BrowsePanel::CareerPopLabel)
        .Field("LevelPop", &BrowsePanel::LevelPop)
        .Field("LevelPopLabel", &BrowsePanel::LevelPopLabel)
        .Field("FilterMenusGrid", &BrowsePanel::FilterMenusGrid)
        .Field("FilterItem", &BrowsePanel::FilterItem)
        .Field("GoodItemsGrid", &BrowsePanel::GoodItemsGrid)
        .Field("GoodNum", &BrowsePanel::GoodNum)
        .Field("HaveGold", &BrowsePanel::HaveGold)
        .Field("ShowLabel", &BrowsePanel::ShowLabel)
        .Field("m_line1", &BrowsePanel::m_line1)
        .Field("m_shadowL", &BrowsePanel::m_shadowL)
        .Field("FilterMenusPanel", &BrowsePanel::FilterMenusPanel)
        .Field("GoodItemsPanel", &BrowsePanel::GoodItemsPanel)
        .Field("GoodItemsList", &BrowsePanel::GoodItemsList)
        .Field("OrderByPriceBtn", &BrowsePanel::OrderByPriceBtn)
        .Field("OrderByPriceLabel", &BrowsePanel::OrderByPriceLabel)
        .Method("SeekBtnCallBack", &BrowsePanel::SeekBtnCallBack)
        .Method("BuyBtnCallBack", &BrowsePanel::BuyBtnCallBack)
        .Method("SetNoCheck", &BrowsePanel::SetNoCheck)
        .Method("OnClickNextPage", &BrowsePanel::OnClickNextPage)
        .Method("OnClickPrePage", &BrowsePanel::OnClickPrePage);

namespace {

// Categories whose menu has no drop-down.
bool WithoutSubCategories(std::int32_t type) {
    // These types get an empty detail list in InitFilterMenus. A type added here loses its
    // sub-entries even if kDetails has numbers for it.
    return type == 0 || type == 1 || type == 4;
}

// Index of the menu's choice among its entries; `none` when it is none of them.
int ChoiceIndex(const Engine::UI::PopupList* pop, int none) {
    // The index doubles as the filter value. Fill puts the unrestricted entry first, so 0 means no
    // restriction, and quality 3 sits at index 3 because the qualities are added from 1 upwards.
    if (!pop)
        return none;
    const auto& items = pop->items();
    // The match is by text, so if two entries read the same, the index of the earlier one is
    // returned.
    const auto it = std::find(items.begin(), items.end(), pop->value());
    return it == items.end() ? none : static_cast<int>(it - items.begin());
}

void ShowFirstEntry(Engine::UI::PopupList* pop, Engine::UI::Label* caption) {
    if (pop && caption && !pop->items().empty())
        caption->set_text(pop->items().front());
}

void Fill(Engine::UI::PopupList* pop, Engine::UI::Label* caption, const std::string& first,
          const std::vector<std::string>& rest, std::function<void()> onChange) {
    if (!pop)
        return;
    pop->ClearItems();
    pop->AddItem(first);
    for (const std::string& s : rest)
        pop->AddItem(s);
    // The value is set before the handler is attached, so filling a menu cannot call this handler
    // while the other menus are still unfilled.
    pop->set_value(first);
    if (caption)
        caption->set_text(first);
    // The new text is dropped, because the redraw reads each menu again through ChoiceIndex.
    pop->AddOnChange([onChange = std::move(onChange)](const std::string&) { onChange(); });
}

}  // namespace

// The handlers capture this panel, so an event added here needs its counterpart in OnDestroy;
// otherwise the hub would call into a destroyed object.
void BrowsePanel::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<>(UIEventEnum::Auction_BrowseGoodShow, this, nullptr, [this] { InitGoodsItem(); });
    hub.AddEvent<>(UIEventEnum::Auction_BrowsePopClick, this, nullptr, [this] { CloseAllPop(); });
    hub.AddEvent(UIEventEnum::MainPlayerMoneyChange, this, &BrowsePanel::InitData);
    hub.AddEvent<>(UIEventEnum::Auction_Shousuo, this, nullptr, [this] { AllSeekHandler(); });
    hub.AddEvent<>(UIEventEnum::Auction_Filter, this, nullptr, [this] { ShowFilter(); });
    // The empty name field says what it is for.
    if (Engine::UI::InputField* field = Name.Get())
        field->set_defaultText(GameHelpers::Language(1013632));
}

void BrowsePanel::OnDestroy() {
    // The hub may be gone before the panel at shutdown; then there is nothing left to unregister
    // from.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<>(UIEventEnum::Auction_BrowseGoodShow, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::Auction_BrowsePopClick, this, nullptr);
    hub.RemoveEvent(UIEventEnum::MainPlayerMoneyChange, this, &BrowsePanel::InitData);
    hub.RemoveEvent<>(UIEventEnum::Auction_Shousuo, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::Auction_Filter, this, nullptr);
}

void BrowsePanel::OnStart() {
    StartOnce();
}

// The tab is first shown before its own start: the menus must exist before the first search reads
// the quality menu.
void BrowsePanel::StartOnce() {
    // Whichever of Show and OnStart comes second stops here. A second run would clone the category
    // menus again and attach the change handlers twice.
    if (m_started)
        return;
    m_started = true;
    UAuctionData::instance().bSeekState = false;
    InitFilterMenus();
    InitData(&GameHelpers::playerData());
    if (Engine::SceneObject* btn = OrderByPriceBtn.Get())
        Engine::UI::EventListener::Get(btn)->onClick = [this](Engine::SceneObject* go) {
            OnOrderByPriceClick(go);
        };
    // Without the constant the list is empty, and LevelPasses then rejects every item in the
    // rebirth bands.
    levelList =
        GameHelpers::GetConstIntList(eConstDefine::ZhuanShengNeedLevel).value_or(std::vector<std::int32_t>{});
    if (Engine::UI::InputField* field = Name.Get())
        field->AddOnChange([this](const std::string&) { ShowSeek(); });
    ShowSeek();
}

void BrowsePanel::ShowSeek() {
    // The name is trimmed here just as in InitGoodsItem, so the two compare equal and added outer
    // spaces alone do not enable the button.
    const std::string name =
        Name.Get() ? std::string(Engine::text::Trim(Name.Get()->value())) : std::string();
    if (Engine::Transform* t = transform()->Find("Seek"))
        if (auto* button = t->sceneObject()->GetComponent<Engine::UI::Button>())
            button->set_isEnabled(name != m_shownName);
}

void BrowsePanel::OnEnable() {
    page = 0;
    totalPage = 0;
    ShowFirstEntry(RarityPop.Get(), RarityPopLabel.Get());
    ShowFirstEntry(CareerPop.Get(), CareerPopLabel.Get());
    ShowFirstEntry(LevelPop.Get(), LevelPopLabel.Get());
}

void BrowsePanel::InitFilterMenus() {
    const GameHelpers& helpers = GameHelpers::instance();
    std::vector<std::string> qualities;
    // Starts at 1 so that each quality's number equals its index in the menu, behind the
    // unrestricted entry at 0. The careers below follow the same rule.
    for (int q = 1; q <= 5; ++q)
        qualities.push_back(helpers.GetStringByQuality(q));
    Fill(RarityPop.Get(), RarityPopLabel.Get(), GameHelpers::Language(1010355), qualities,
         [this] { FilterByRarity(); });
    std::vector<std::string> careers;
    for (int c = 1; c <= 3; ++c)
        careers.push_back(helpers.GetOccupationString(c));
    Fill(CareerPop.Get(), CareerPopLabel.Get(), GameHelpers::Language(1010360), careers,
         [this] { FilterByCareer(); });
    std::vector<std::string> levels;
    // Bands 0 to 8 land at menu indices 1 to 9, which are the indices LevelPasses switches on.
    // Adding or moving a band here means changing the cases there too.
    for (int band = 0; band <= 8; ++band)
        levels.push_back(helpers.GetLevelString(band));
    Fill(LevelPop.Get(), LevelPopLabel.Get(), GameHelpers::Language(1010362), levels,
         [this] { FilterLevel(); });

    AuctionPopList* templ = FilterItem.Get();
    Engine::UI::Table* grid = FilterMenusGrid.Get();
    // The three filter menus above work without the template; only the category list is left out.
    if (!templ || !grid)
        return;
    static constexpr std::int32_t kDetails[] = {201, 202, 203, 204, 301, 302, 303, 501,
                                                502, 503, 601, 602, 603, 604, 701, 702};
    for (std::int32_t type = 0; type <= static_cast<std::int32_t>(eNewAuctionType::WingSuit); ++type) {
        Engine::SceneObject* made =
            Engine::SceneObject::Instantiate(*templ->sceneObject(), grid->transform());
        made->transform()->set_localPosition({0, 0, 0});
        made->transform()->set_localScale(Engine::Vector3::One());
        // A clone takes over the template's active state, so it is switched on explicitly in case
        // the template is kept hidden.
        made->set_active(true);
        auto* menu = made->GetComponent<AuctionPopList>();
        if (!menu)
            continue;
        std::vector<std::int32_t> details;
        if (!WithoutSubCategories(type)) {
            const std::string prefix = std::to_string(type);
            // The detail numbers carry their category as the leading digit: type 2 collects 201 to
            // 204, and type 7 collects 701 and 702.
            for (std::int32_t d : kDetails)
                if (std::to_string(d).starts_with(prefix))
                    details.push_back(d);
        }
        menu->SetPop(type, details);
        // Menus are appended in type order from 0, so the front one stands for category 0, the
        // category that Recaver returns to.
        FilterMenusList.emplace_back(menu);
    }
    if (!FilterMenusList.empty())
        if (AuctionPopList* first = FilterMenusList.front().Get())
            first->SetTween(true);
    // The clones all start at the same position; the grid spreads them out once the last one is
    // in.
    grid->Reposition();
}

void BrowsePanel::set_OrderByPriceUp(bool up) {
    orderByPriceUp = up;
    // The constants' names run against their texts: with up true the caption is PRICE_DOWN, which
    // reads "from low to high" and agrees with the ascending sort in InitGoodsItem.
    if (Engine::UI::Label* l = OrderByPriceLabel.Get())
        l->set_text(up ? PRICE_DOWN : PRICE_UP);
}

void BrowsePanel::Show() {
    StartOnce();
    // Set before the redraw, so that the first list already comes in ascending price.
    set_OrderByPriceUp(true);
    InitGoodsItem();
    sceneObject()->set_active(true);
    if (Engine::SceneObject* o = m_line1.Get())
        o->set_active(true);
    if (Engine::SceneObject* o = m_shadowL.Get())
        o->set_active(true);
    // Reaches AllSeekHandler through the hub and asks the server for fresh listings; until they
    // come, the rows drawn above show what UAuctionData already holds.
    UIEM::instance().OnEvent(UIEventEnum::Auction_Shousuo);
    ShowFilter();
    if (Engine::UI::Table* grid = FilterMenusGrid.Get())
        grid->Reposition();
}

void BrowsePanel::Hide() {
    // Runs first, so that the next Show starts from category 0 with an empty name and the category
    // list scrolled back.
    Recaver();
    if (Engine::SceneObject* o = m_line1.Get())
        o->set_active(false);
    if (Engine::SceneObject* o = m_shadowL.Get())
        o->set_active(false);
    sceneObject()->set_active(false);
}

void BrowsePanel::Recaver() {
    if (Engine::UI::ScrollView* scroll = FilterMenusPanel.Get()) {
        scroll->transform()->set_localPosition(FilterMenusPanelPos);
        // The clip offset goes back together with the position; resetting only one would leave the
        // visible window shifted against its content.
        if (auto* panel = scroll->sceneObject()->GetComponent<Engine::UI::Panel>())
            panel->set_clipOffset({0, 0});
        // The spring gets the rest position as its target too, or a movement still under way could
        // pull the list off it again.
        if (auto* spring = scroll->sceneObject()->GetComponent<Engine::UI::SpringPanel>())
            spring->set_target(FilterMenusPanelPos);
    }
    if (Engine::UI::ScrollView* scroll = GoodItemsPanel.Get())
        if (auto* spring = scroll->sceneObject()->GetComponent<Engine::UI::SpringPanel>())
            spring->set_target(GoodItemsPanelPos);
    // Has to come before the first menu is opened further down, because it folds every category
    // menu.
    CloseAllPop();
    UAuctionData& data = UAuctionData::instance();
    data.bUnitUpDown = false;
    data.CurrentType = 0;
    data.CurrentDetailType = 0;
    CurrentGoodItem.Reset();
    if (Engine::UI::InputField* field = Name.Get())
        field->set_value("");
    ShowFirstEntry(RarityPop.Get(), RarityPopLabel.Get());
    if (!FilterMenusList.empty())
        if (AuctionPopList* first = FilterMenusList.front().Get())
            first->SetTween(true);
    if (Engine::UI::Table* grid = FilterMenusGrid.Get())
        grid->transform()->set_localPosition(FilterGridPos);
}

void BrowsePanel::AllSeekHandler() {
    // The rows are about to be filled with other listings, so a row chosen earlier no longer
    // stands for the same goods.
    CurrentGoodItem.Reset();
    const UAuctionData& data = UAuctionData::instance();
    ProtoNetWorkMessage::c2gs_auction_search request;
    // The level range is fixed: the level menu does not narrow the request, it only filters the
    // answer in LevelPasses. The quality menu, by contrast, goes into the request.
    request.set_min_lv(1);
    request.set_max_lv(80);
    request.set_quality(Quality());
    request.set_type(data.CurrentType);
    request.set_detail_type(data.CurrentDetailType == 700 ? 0 : data.CurrentDetailType);
    request.set_sort_type(data.bUnitUpDown ? 2 : 1);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_auction_search);
}

void BrowsePanel::InitGoodsItem() {
    // All rows go dark first and only the filled ones are lit again, so a short last page shows no
    // leftovers from the page before.
    for (const auto& row : GoodItemsList)
        if (BrowseGoodItem* r = row.Get())
            r->sceneObject()->set_active(false);
    const std::string name =
        Name.Get() ? std::string(Engine::text::Trim(Name.Get()->value())) : std::string();
    // Stored before ShowSeek runs, which compares the field with it and so disables the search
    // button until the name changes.
    m_shownName = name;
    ShowSeek();
    const int quality = Quality();
    const int career = GetCareerType();
    const int level = GetLevelType();
    // Holds pointers into AuctionInfoList, so they are valid only while that list is unchanged;
    // they do not outlive this call.
    std::vector<const Auction_Info*> shown;
    for (const Auction_Info& info : UAuctionData::instance().AuctionInfoList)
        if (info.AuctionItem() && FilterFunc(*info.AuctionItem(), quality, career, level, name))
            shown.push_back(&info);
    const bool up = orderByPriceUp;
    // A stable sort keeps listings of equal price in the order in which the list holds them, so
    // they do not swap places between redraws.
    std::stable_sort(shown.begin(), shown.end(), [up](const Auction_Info* a, const Auction_Info* b) {
        return up ? a->Price() < b->Price() : a->Price() > b->Price();
    });
    const int count = static_cast<int>(shown.size());
    // Rounds up: 12 listings give 17 / 6 = 2 pages and 13 give 18 / 6 = 3. An empty result still
    // counts as one page, so the figure never ends in "/0".
    totalPage = count <= kRowsPerPage ? 1 : (count + kRowsPerPage - 1) / kRowsPerPage;
    if (Engine::UI::Label* l = GoodNum.Get())
        l->set_text(std::to_string(page + 1) + "/" + std::to_string(totalPage));
    // A page button with no page its way is drawn disabled, not left to take a tap that does nothing.
    for (const auto& [path, open] :
         {std::pair{"Pages/Pre", page > 0}, std::pair{"Pages/Next", page + 1 < totalPage}})
        if (Engine::Transform* t = transform()->Find(path))
            if (auto* button = t->sceneObject()->GetComponent<Engine::UI::Button>())
                button->set_isEnabled(open);
    // page counts from 0. On page 1 with 9 listings, i runs from 6 to 8 and fills slots 0 to 2;
    // the other three rows stay hidden.
    for (int i = kRowsPerPage * page; i < kRowsPerPage * (page + 1) && i < count; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i % kRowsPerPage);
        BrowseGoodItem* row = slot < GoodItemsList.size() ? GoodItemsList[slot].Get() : nullptr;
        // A missing row widget costs only its own listing; the rest of the page is still drawn.
        if (!row)
            continue;
        const Auction_Info* info = shown[static_cast<std::size_t>(i)];
        row->SetData(info->AuctionItem(), info->Price(), info->TotalPrice(), info->ID(), info->Expire(),
                     info->CostType());
        row->sceneObject()->set_active(true);
    }
    // Laid out after the rows have been switched on or off, so the grid works with the final set.
    if (Engine::UI::Grid* grid = GoodItemsGrid.Get())
        grid->Reposition();
    if (Engine::SceneObject* o = ShowLabel.Get())
        o->set_active(shown.empty());
}

bool BrowsePanel::LevelPasses(int index, std::int32_t useLevel) const {
    // The index is the level menu's position: 0 lets every level through, 1 to 4 are the ordinary
    // bands, and 5 to 9 are the rebirth bands. ChoiceIndex's -1 falls through to the range check
    // and passes nothing.
    switch (index) {
        case 0:
            return true;
        case 1:
            return useLevel < 60;
        case 2:
            return useLevel >= 60 && useLevel <= 69;
        case 3:
            return useLevel >= 70 && useLevel <= 79;
        case 4:
            return useLevel == 80;
        default:
            break;
    }
    // The rebirth bands read two neighbouring thresholds; a short list passes nothing there.
    const int band = index - 5;
    // Reading a band needs its upper threshold too, so the check is on band + 1: the last band, 4,
    // needs index 5 to exist.
    if (band < 0 || band > 4 || static_cast<std::size_t>(band + 1) >= levelList.size())
        return false;
    const auto at = static_cast<std::size_t>(band);
    // The lower bound is exclusive and the upper inclusive, so neighbouring bands do not overlap.
    // With thresholds of 90 and 100 at positions 1 and 2, menu index 6 accepts 91 to 100.
    return useLevel >= levelList[at] + 1 && useLevel <= levelList[at + 1];
}

bool BrowsePanel::FilterFunc(const Item& item, int quality, int career, int level,
                             const std::string& name) const {
    // An empty name matches everything; otherwise any part of the item's name will do, with upper
    // and lower case told apart.
    const bool byName = name.empty() || item.Name().find(name) != std::string::npos;
    const bool byCareer = career == 0 || career == item.UseCareer();
    const bool byQuality = quality == 0 || quality == item.Quality();
    const bool byLevel = LevelPasses(level, item.UseLevel());
    // Only the tests whose menus ShowFilter displays may count. Otherwise a choice left in a
    // hidden menu would drop listings with no visible reason.
    switch (compareTag) {
        case 1:
            return byQuality && byCareer && byName && byLevel;
        case 2:
            return byCareer && byName;
        default:
            return byName;
    }
}

int BrowsePanel::Quality() const {
    // When the menu is missing or its value is not among the entries, this falls back to 1, so the
    // search asks for quality 1.
    return ChoiceIndex(RarityPop.Get(), 1);
}

int BrowsePanel::GetCareerType() const {
    // The fallback is -1 rather than 0, since 0 would mean that every career is accepted.
    return ChoiceIndex(CareerPop.Get(), -1);
}

int BrowsePanel::GetLevelType() const {
    return ChoiceIndex(LevelPop.Get(), -1);
}

void BrowsePanel::ShowFilter() {
    // compareTag is set in the same branch as the panels' visibility, and the two have to change
    // together: FilterFunc relies on the tag to ignore hidden menus.
    const std::int32_t type = UAuctionData::instance().CurrentType;
    auto show = [](const Engine::Ref<Engine::SceneObject>& o, bool on) {
        if (Engine::SceneObject* obj = o.Get())
            obj->set_active(on);
    };
    switch (type) {
        case 0:
        case 5:
            show(CareerPanel, false);
            show(RarityPanel, false);
            show(LevelPanel, false);
            compareTag = 3;
            break;
        case 1:
        case 2:
        case 3:
            show(CareerPanel, true);
            show(RarityPanel, true);
            show(LevelPanel, true);
            compareTag = 1;
            break;
        case 4:
            show(CareerPanel, true);
            show(RarityPanel, false);
            show(LevelPanel, false);
            compareTag = 2;
            break;
        default:
            break;
    }
}

void BrowsePanel::CloseAllPop() {
    for (const auto& menu : FilterMenusList)
        if (AuctionPopList* m = menu.Get()) {
            m->SetTween(false);
            m->Close();
        }
}

void BrowsePanel::InitData(PlayerData* data) {
    // Serves both the money event and the first fill from StartOnce; a null player leaves the
    // shown figure as it is.
    if (Engine::UI::Label* l = HaveGold.Get(); l && data)
        l->set_text(std::to_string(data->m_gold));
}

void BrowsePanel::SeekBtnCallBack() {
    // Goes through the hub instead of calling InitGoodsItem, so other listeners to the event are
    // told as well. No request is sent; the listings already held are filtered again.
    UIEM::instance().OnEvent(UIEventEnum::Auction_BrowseGoodShow);
}

void BrowsePanel::FilterByRarity() {
    UIEM::instance().OnEvent(UIEventEnum::Auction_BrowseGoodShow);
}

void BrowsePanel::FilterByCareer() {
    UIEM::instance().OnEvent(UIEventEnum::Auction_BrowseGoodShow);
}

void BrowsePanel::FilterLevel() {
    UIEM::instance().OnEvent(UIEventEnum::Auction_BrowseGoodShow);
}

void BrowsePanel::OnOrderByPriceClick(Engine::SceneObject* go) {
    (void)go;
    // The setter also changes the caption, so flipping the field directly would leave the button's
    // text behind.
    set_OrderByPriceUp(!orderByPriceUp);
    UIEM::instance().OnEvent(UIEventEnum::Auction_BrowseGoodShow);
}

void BrowsePanel::OnClickNextPage() {
    // page counts from 0 and totalPage from 1. With 3 pages, page 1 may advance as 3 < 3 fails,
    // while page 2 stops as 3 < 4 holds.
    if (totalPage < page + 2) {
        DebugHelper::Log(DebugTypeEnum::OtherLog, "没有下一页了");
        return;
    }
    ++page;
    // Filters and sorts the whole list again, so the new page follows the menus as they stand now.
    InitGoodsItem();
}

void BrowsePanel::OnClickPrePage() {
    if (page <= 0)
        return;
    --page;
    InitGoodsItem();
}

void BrowsePanel::BuyBtnCallBack() {
    const BrowseGoodItem* row = CurrentGoodItem.Get();
    // The reference is empty after a new search, Recaver or SetNoCheck; the player is then told by
    // a message instead.
    if (!row) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(301000001));
        return;
    }
    if (GameHelpers::playerData().m_gold < row->Total())
        UIHelper::ShowNoGold();
}

void BrowsePanel::SetNoCheck() {
    CurrentGoodItem.Reset();
}

int BrowsePanel::ReturnPage(int bnum) const {
    // Keeps a page size of zero from reaching the division below.
    if (bnum <= 0)
        return 0;
    const int num = UAuctionData::instance().Num;
    // Rounds up: Num 13 with 6 a page gives 2 + 1 = 3, and 12 gives 2. It counts
    // UAuctionData::Num, not the filtered listings that totalPage is based on.
    return num / bnum + (num % bnum != 0 ? 1 : 0);
}

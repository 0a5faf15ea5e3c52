/*
 * Shows the items won in the lottery as a grid of cells and asks to move as many as fit into the
 * player's bag. Refreshing fills one cell per item, cloning the first cell when more are needed,
 * and blanks the rest up to a full row. Cells are kept and reused between refreshes, so the list
 * only grows. While the window is enabled it hides the page it covers, and disabling it brings
 * that page back.
 */
#include "activity/lottery/SpecialLotteryCangKu.h"

#include "activity/lottery/SpecialLotteryMgr.h"
#include "activity/lottery/characterSpecialLotteryHouseItem.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

// "仓库", before the cells taken of the house's.
constexpr std::int32_t kHouse = 1090049;

}  // namespace

const Engine::ClassInfo<SpecialLotteryCangKu> SpecialLotteryCangKu::s_class =
    Engine::ClassInfo<SpecialLotteryCangKu>("SpecialLotteryCangKu")
        .Field("m_cangKuScroll", &SpecialLotteryCangKu::m_cangKuScroll)
        .Field("m_cangKuGrid", &SpecialLotteryCangKu::m_cangKuGrid)
        .Field("m_leftCount", &SpecialLotteryCangKu::m_leftCount)
        .Field("m_cangKuList", &SpecialLotteryCangKu::m_cangKuList)
        .Field("m_covered", &SpecialLotteryCangKu::m_covered)
        .Method("OnClickCangKuTiQuBtn", &SpecialLotteryCangKu::OnClickCangKuTiQuBtn)
        .Method("OnClickCangKuClose", &SpecialLotteryCangKu::OnClickCangKuClose);

void SpecialLotteryCangKu::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SpecialLotteryDrawCangKuFresh, this,
                              &SpecialLotteryCangKu::FreshCangKuData);
}

void SpecialLotteryCangKu::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SpecialLotteryDrawCangKuFresh, this,
                                 &SpecialLotteryCangKu::FreshCangKuData);
}

void SpecialLotteryCangKu::OnEnable() {
    if (Engine::SceneObject* page = m_covered.Get())
        page->set_active(false);
}

// Undoes OnEnable, so the covered page returns however this window gets disabled, not just through
// its close button.
void SpecialLotteryCangKu::OnDisable() {
    if (Engine::SceneObject* page = m_covered.Get())
        page->set_active(true);
}

// Rounds up to whole rows, with kMinCells as the floor. If kRow were 5 and kMinCells 20, 23 cells
// would give 27 / 5 * 5 = 25, 25 would stay 25, and 8 would give 20.
std::int32_t SpecialLotteryCangKu::CellsToShow(std::int32_t cellsMade) {
    return cellsMade > kMinCells ? (cellsMade + kRow - 1) / kRow * kRow : kMinCells;
}

// Returns cell i, cloning the first cell until the list is long enough. The first cell is the
// template, so without it the list cannot grow and the result is null, which callers must check.
characterSpecialLotteryHouseItem* SpecialLotteryCangKu::Cell(std::size_t i) {
    while (m_cangKuList.size() <= i) {
        characterSpecialLotteryHouseItem* first = m_cangKuList.empty() ? nullptr : m_cangKuList.front().Get();
        if (!first)
            return nullptr;
        m_cangKuList.emplace_back(first->CreateSpecialLotteryItem());
    }
    return m_cangKuList[i].Get();
}

void SpecialLotteryCangKu::FreshCangKuData() {
    ItemManager& items = GameHelpers::playerData().m_items;
    itemList = items.GetSpecialLotteryHouseItemListRefresh();
    cangKuCount = kMinCells;
    for (std::size_t i = 0; i < itemList.size(); ++i)
        if (characterSpecialLotteryHouseItem* cell = Cell(i)) {
            cell->SetData(itemList[i], eShowGoodTipsType::SHOW_SPECIALLOTTERY);
            cell->sceneObject()->set_active(true);
        }
    // Counts the cells made, not the items, so cells left from a fuller refresh are also reached
    // by the loop below and lose their old items.
    cangKuCount = CellsToShow(static_cast<std::int32_t>(m_cangKuList.size()));
    for (std::size_t i = itemList.size(); i < static_cast<std::size_t>(cangKuCount); ++i)
        if (characterSpecialLotteryHouseItem* cell = Cell(i)) {
            cell->RemoveData();
            cell->sceneObject()->set_active(true);
        }
    // Done after the loops, when the cells are filled and active.
    if (Engine::UI::ScrollView* scroll = m_cangKuScroll.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_cangKuGrid.Get())
        grid->Reposition();
    if (Engine::UI::Label* left = m_leftCount.Get())
        left->set_text(
            Format("{0} {1}/{2}", GameHelpers::Language(kHouse), itemList.size(), items.MAX_lotteryBox()));
}

// Requests one item per free bag cell and changes nothing in the house itself. An empty house
// returns before the bag is checked, so no message appears.
void SpecialLotteryCangKu::OnClickCangKuTiQuBtn() {
    const ItemManager& items = GameHelpers::playerData().m_items;
    if (items.m_SpecialLotteryItems().empty())
        return;
    // Free cells in the bag: with 50 cells and 47 items, 3 are free, so a house of 10 items has
    // its first 3 slots requested, in the order the container yields them.
    haveCount = items.CurGridNum() - items.ItemCount();
    if (haveCount <= 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kBagFull));
        return;
    }
    // Cleared first, so slots from an earlier click are not requested again.
    m_indexsList.clear();
    for (const auto& [slot, item] : items.m_SpecialLotteryItems()) {
        if (haveCount <= 0)
            break;
        m_indexsList.push_back(slot);
        --haveCount;
    }
    SpecialLotteryMgr::instance().ReqOneKeyOut(m_indexsList);
}

void SpecialLotteryCangKu::OnClickCangKuClose() {
    sceneObject()->set_active(false);
}

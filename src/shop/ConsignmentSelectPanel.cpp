/*
 * Lists the bag items that can be put up and keeps the rows, and the mark on the chosen one, in
 * step with events. Bag events lead to Refill, which reuses rows by position and grows the list
 * through MakeRow. A tap goes to Pick, which only raises Auction_ConsignmentItemChange; the
 * panel's own handler then runs MarkChosen, so a choice raised elsewhere marks its row in the same
 * way. The choice is held in m_chosen and not in a row, so it survives rows being given other
 * items.
 */
#include "shop/ConsignmentSelectPanel.h"

#include <string>

#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/store/ItemManager.h"
#include "items/windows/ItemCellRules.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "shop/AuctionRows.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<ConsignmentSelectRow> ConsignmentSelectRow::s_class =
    Engine::ClassInfo<ConsignmentSelectRow>("ConsignmentSelectRow")
        .Field("m_Icon", &ConsignmentSelectRow::m_Icon)
        .Field("m_Que", &ConsignmentSelectRow::m_Que)
        .Field("m_name", &ConsignmentSelectRow::m_name)
        .Field("m_Num", &ConsignmentSelectRow::m_Num)
        .Field("m_Chosen", &ConsignmentSelectRow::m_Chosen);

const Engine::ClassInfo<ConsignmentSelectPanel> ConsignmentSelectPanel::s_class =
    Engine::ClassInfo<ConsignmentSelectPanel>("ConsignmentSelectPanel")
        .Field("m_Grid", &ConsignmentSelectPanel::m_Grid)
        .Field("m_Row", &ConsignmentSelectPanel::m_Row)
        .Field("m_Scroll", &ConsignmentSelectPanel::m_Scroll)
        .Field("m_Empty", &ConsignmentSelectPanel::m_Empty);

namespace {

constexpr int kBoundText = 70113;

const ItemManager& ConsignableBag() {
    return GameGlobalData::instance().playerData().m_items;
}

}  // namespace

void ConsignmentSelectRow::SetData(std::shared_ptr<Item> item) {
    m_Item = std::move(item);
    // A null item is stored, but the old icon, name and count stay drawn, so the caller has to
    // hide the row.
    if (!m_Item)
        return;
    AuctionRows::ShowItem(*m_Item, m_Icon.Get(), m_Que.Get(), m_name.Get(), nullptr, nullptr);
    if (Engine::UI::Label* l = m_Num.Get())
        l->set_text(ItemCellRules::CountText(m_Item->number()));
}

void ConsignmentSelectRow::SetChosen(bool chosen) {
    if (Engine::SceneObject* o = m_Chosen.Get())
        o->set_active(chosen);
}

bool ConsignmentSelectPanel::Offered(const Item& item) {
    return item.Bind() == 0 && AuctionDefManagerInstance::instance().GetDataByID(item.ItemID()) != nullptr;
}

void ConsignmentSelectPanel::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    const auto refill = [this] {
        // While hidden the panel skips bag changes; OnEnable fills the list again when it is next
        // shown.
        if (sceneObject()->activeInHierarchy())
            Refill();
    };
    hub.AddEvent<>(UIEventEnum::MainPlayerBagList, this, nullptr, refill);
    hub.AddEvent<std::shared_ptr<Item>>(UIEventEnum::MainPlayerBagAdd, this, nullptr,
                                        [refill](const std::shared_ptr<Item>&) { refill(); });
    hub.AddEvent<std::int32_t>(UIEventEnum::MainPlayerBagRemove, this, nullptr,
                               [refill](std::int32_t) { refill(); });
    hub.AddEvent<std::shared_ptr<Item>>(UIEventEnum::MainPlayerBagChange, this, nullptr,
                                        [refill](const std::shared_ptr<Item>&) { refill(); });
    // Unlike the bag handlers, this one and the next also run while the panel is hidden.
    hub.AddEvent<std::shared_ptr<Item>>(UIEventEnum::Auction_ConsignmentItemChange, this, nullptr,
                                        [this](const std::shared_ptr<Item>& item) { MarkChosen(item); });
    hub.AddEvent<>(UIEventEnum::Auction_ConsignmentRecaver, this, nullptr, [this] { MarkChosen(nullptr); });
}

void ConsignmentSelectPanel::OnDestroy() {
    // At shutdown the hub may be gone first, so instance() is called only if it still exists.
    if (!UIEM::HasInstance())
        return;
    UIEventManager& hub = UIEM::instance();
    // Each removal repeats the event, argument type and owner used in OnCreate. A subscription
    // added there needs its own line here, because the handlers capture this.
    hub.RemoveEvent<>(UIEventEnum::MainPlayerBagList, this, nullptr);
    hub.RemoveEvent<std::shared_ptr<Item>>(UIEventEnum::MainPlayerBagAdd, this, nullptr);
    hub.RemoveEvent<std::int32_t>(UIEventEnum::MainPlayerBagRemove, this, nullptr);
    hub.RemoveEvent<std::shared_ptr<Item>>(UIEventEnum::MainPlayerBagChange, this, nullptr);
    hub.RemoveEvent<std::shared_ptr<Item>>(UIEventEnum::Auction_ConsignmentItemChange, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::Auction_ConsignmentRecaver, this, nullptr);
}

void ConsignmentSelectPanel::OnEnable() {
    // The form is cleared as the tab shows: nothing is chosen.
    m_chosen.reset();
    // Runs after the reset, because Refill compares each item with m_chosen to set the marks.
    Refill();
    if (Engine::UI::ScrollView* view = m_Scroll.Get())
        view->ResetPosition();
}

ConsignmentSelectRow* ConsignmentSelectPanel::MakeRow(std::size_t at) {
    ConsignmentSelectRow* templ = m_Row.Get();
    Engine::UI::Grid* grid = m_Grid.Get();
    if (!templ || !grid)
        return nullptr;
    Engine::SceneObject* made = Engine::SceneObject::Instantiate(*templ->sceneObject(), grid->transform());
    made->set_name("Row" + std::to_string(at));
    made->transform()->set_localPosition({0, 0, 0});
    made->transform()->set_localScale(Engine::Vector3::One());
    auto* row = made->GetComponent<ConsignmentSelectRow>();
    if (!row)
        return nullptr;
    Engine::Ref<ConsignmentSelectRow> ref(row);
    // The handler reads m_Item at the moment of the tap, so a row that Refill has since given
    // another item picks the right one without a new handler.
    Engine::UI::EventListener::Get(made)->onClick = [this, ref](Engine::SceneObject*) {
        if (ConsignmentSelectRow* r = ref.Get())
            Pick(r->m_Item);
    };
    // Refill asks for a new row only when at equals m_Rows.size(), so appending keeps each row's
    // index equal to its place in the list.
    m_Rows.emplace_back(row);
    return row;
}

// With 5 rows and 3 offered items, rows 0 to 2 are filled and rows 3 and 4 are cleared and hidden;
// with 7 items, two more rows are made.
void ConsignmentSelectPanel::Refill() {
    std::size_t shown = 0;
    for (const auto& [slot, item] : ConsignableBag().PackageItems()) {
        if (!item || !Offered(*item))
            continue;
        ConsignmentSelectRow* row = shown < m_Rows.size() ? m_Rows[shown].Get() : MakeRow(shown);
        // Without a row the fill stops, and shown counts just the rows that were filled.
        if (!row)
            break;
        ++shown;
        row->SetData(item);
        // Compares the object, not the item ID, so two stacks of the same item are told apart.
        row->SetChosen(item == m_chosen);
        row->sceneObject()->set_active(true);
    }
    for (std::size_t i = shown; i < m_Rows.size(); ++i)
        if (ConsignmentSelectRow* row = m_Rows[i].Get()) {
            // A hidden row lets go of its item, so it neither keeps the object alive nor matches a
            // later choice.
            row->m_Item.reset();
            row->sceneObject()->set_active(false);
        }
    if (Engine::UI::Grid* grid = m_Grid.Get())
        grid->Reposition();
    if (Engine::SceneObject* empty = m_Empty.Get())
        empty->set_active(shown == 0);
}

void ConsignmentSelectPanel::Pick(const std::shared_ptr<Item>& item) {
    if (!item)
        return;
    // The item is shared with the bag and may have changed since the row was filled, so its
    // binding is tested again at the tap.
    if (item->Bind() != 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(kBoundText));
        return;
    }
    UIEM::instance().OnEvent(UIEventEnum::Auction_ConsignmentItemChange, item);
}

void ConsignmentSelectPanel::MarkChosen(const std::shared_ptr<Item>& item) {
    m_chosen = item;
    for (const auto& ref : m_Rows)
        if (ConsignmentSelectRow* row = ref.Get())
            row->SetChosen(item && row->m_Item == item);
}

ConsignmentSelectRow* ConsignmentSelectPanel::RowOf(const std::shared_ptr<Item>& item) const {
    // The active test also keeps a null argument from matching a cleared, hidden row.
    for (const auto& ref : m_Rows)
        if (ConsignmentSelectRow* row = ref.Get(); row && row->m_Item == item && row->sceneObject()->active())
            return row;
    return nullptr;
}

int ConsignmentSelectPanel::ShownRows() const {
    int n = 0;
    for (const auto& ref : m_Rows)
        n += ref.Get() && ref.Get()->sceneObject()->active();
    return n;
}

/*
 * Lets the player put an item kind on one of three quick keys. The window holds the key's index
 * and sends it with QuickItemInit; the panel then rebuilds its rows from the bag and the stored
 * keys. A tapped row raises QuickItemSelect, on which the panel tells the server, writes the key
 * setting, informs other listeners and closes the window. The panel's Init can run several times
 * for one opening, since load, Show and SetQuickType each raise its event.
 */
#include "items/windows/UIQuickItem.h"

#include <algorithm>
#include <set>

#include "core/GameGlobalData.h"
#include "core/SettingData.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIQuickItem> UIQuickItem::s_class = Engine::ClassInfo<UIQuickItem>("UIQuickItem");
const Engine::ClassInfo<QuickItem> QuickItem::s_class =
    Engine::ClassInfo<QuickItem>("QuickItem")
        .Field("m_icon", &QuickItem::m_icon)
        .Field("m_medicineName", &QuickItem::m_medicineName)
        .Field("m_medicineDes", &QuickItem::m_medicineDes)
        .Field("m_medicineNum", &QuickItem::m_medicineNum);
const Engine::ClassInfo<QuickItemPanel> QuickItemPanel::s_class =
    Engine::ClassInfo<QuickItemPanel>("QuickItemPanel")
        .Field("m_title", &QuickItemPanel::m_title)
        .Field("m_tips", &QuickItemPanel::m_tips)
        .Field("m_panel", &QuickItemPanel::m_panel)
        .Field("m_grid", &QuickItemPanel::m_grid)
        .Field("m_list", &QuickItemPanel::m_list)
        .Method("Close", &QuickItemPanel::Close);

namespace {

// The indexes of the first, second and third key. They do not run on (the third is 9, not 7), so
// compare with these names and do not count from the first.
constexpr std::int32_t kQuick1 = 5;
constexpr std::int32_t kQuick2 = 6;
constexpr std::int32_t kQuick3 = 9;

}  // namespace

void UIQuickItem::OnStart() {
    Engine::Ref<UIQuickItem> self(this);
    LoadLayout("UIQuickItem", "UIQuickItem", [self](bool ok, Engine::SceneObject*) {
        // The panel may not have listened when the key was first set.
        if (ok && self)
            UIEM::instance().OnEvent(UIEventEnum::QuickItemInit, self->m_quickType);
    });
}

void UIQuickItem::Show() {
    UIPanelBase<UIPanelControl, UIDataInfoBase>::Show();
    UIEM::instance().OnEvent(UIEventEnum::QuickItemInit, m_quickType);
}

void UIQuickItem::SetQuickType(std::int32_t index) {
    m_quickType = index;
    UIEM::instance().OnEvent(UIEventEnum::QuickItemInit, m_quickType);
}

// The row does not know its panel: it sends itself with the event, and the listening panel takes
// it from there.
void QuickItem::OnStart() {
    Engine::Ref<QuickItem> self(this);
    Engine::UI::EventListener::Get(sceneObject())->onClick = [self](Engine::SceneObject*) {
        if (QuickItem* row = self.Get())
            UIEM::instance().OnEvent(UIEventEnum::QuickItemSelect, row);
    };
}

void QuickItem::Init(std::shared_ptr<Item> item) {
    sceneObject()->set_active(true);
    m_item = std::move(item);
    if (!m_item)
        return;
    if (Engine::UI::Sprite* icon = m_icon.Get())
        icon->set_spriteName(m_item->Icon());
    if (Engine::UI::Label* l = m_medicineDes.Get())
        l->set_text(m_item->Description());
    if (Engine::UI::Label* l = m_medicineName.Get())
        l->set_text(m_item->Name());
    // Asked by item id, because the row stands for the whole kind and m_item is just one stack of
    // it.
    if (Engine::UI::Label* l = m_medicineNum.Get())
        l->set_text(GameHelpers::Language(1010782) +
                    std::to_string(GameHelpers::GetPileNumber(m_item->ItemID())));
}

// Only hides the row; m_item stays until the next Init.
void QuickItem::UnInit() {
    sceneObject()->set_active(false);
}

void QuickItemPanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::QuickItemInit, this, &QuickItemPanel::Init);
    UIEM::instance().AddEvent(UIEventEnum::QuickItemSelect, this, &QuickItemPanel::OnSelect);
}

// Takes back exactly what OnCreate added; an entry left behind would call a panel that no longer
// exists.
void QuickItemPanel::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::QuickItemInit, this, &QuickItemPanel::Init);
    UIEM::instance().RemoveEvent(UIEventEnum::QuickItemSelect, this, &QuickItemPanel::OnSelect);
}

void QuickItemPanel::OnStart() {
    if (Engine::UI::Label* l = m_title.Get())
        l->set_text(GameHelpers::Language(32401));
    if (Engine::UI::Label* l = m_tips.Get())
        l->set_text(GameHelpers::Language(32402));
}

void QuickItemPanel::Init(std::int32_t quickType) {
    m_quickType = quickType;
    std::vector<std::shared_ptr<Item>> candidates;
    std::set<std::int32_t> seen;
    // insert reports false for an id it already holds, so of three stacks of one item only the
    // first becomes a candidate. Null entries are passed over.
    for (const auto& item : GameGlobalData::instance().playerData().m_items.GetPackageQuickItem())
        if (item && seen.insert(item->ItemID()).second)
            candidates.push_back(item);
    const SettingData& settings = GameGlobalData::instance().settingData();
    const std::int32_t k1 = settings.QuickKeyOne(), k2 = settings.QuickKeyTwo(),
                       k3 = settings.QuickKeyThree();
    // A negative Compare puts `a` first. The stable sort leaves items that compare equal in the
    // order the bag gave them.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return GameHelpers::Compare(*a, *b) < 0; });
    int s = 0;
    if (quickType == kQuick1 || quickType == kQuick2 || quickType == kQuick3) {
        // Splits the three keys into the one being set and the two others. Index 6 gives own = k2
        // with k1 and k3 as the others; index 9 gives own = k3 with k1 and k2.
        const std::int32_t own = quickType == kQuick1 ? k1 : quickType == kQuick2 ? k2 : k3;
        const std::int32_t otherA = quickType == kQuick1 ? k2 : k1;
        const std::int32_t otherB = quickType == kQuick3 ? k2 : k3;
        GameHelpers::Constitute(m_list, static_cast<int>(candidates.size()), false);
        for (std::size_t i = 0; i < m_list.size(); ++i) {
            QuickItem* row = m_list[i].Get();
            if (!row)
                continue;
            // The list can hold more rows than there are candidates; the surplus ones are hidden.
            if (i >= candidates.size()) {
                row->UnInit();
                continue;
            }
            const std::int32_t id = candidates[i]->ItemID();
            // A kind that sits on another key gets no visible row, so it cannot be picked for this
            // key too.
            if (id == otherA || id == otherB) {
                row->UnInit();
                continue;
            }
            row->Init(candidates[i]);
            // Remembers the row and its index for the scrolling below. If the key's item is not in
            // the bag, s stays 0, the first row.
            if (id == own) {
                m_select = row;
                s = static_cast<int>(i);
            }
        }
    }
    if (Engine::UI::Label* tips = m_tips.Get())
        tips->sceneObject()->set_active(candidates.empty());
    Engine::UI::Panel* panel = m_panel.Get();
    Engine::UI::Grid* grid = m_grid.Get();
    if (panel && grid) {
        // Scrolls just far enough for the lower edge of row s to meet the lower edge of the view.
        // With cells 100 high, a view of 400 and s = 5 this is 6 * 100 - 400 = 200; with s = 2 it
        // is -100, which becomes 0.
        float d = static_cast<float>(s + 1) * grid->cellHeight() - panel->baseClipRegion().w;
        if (d < 0)
            d = 0;
        // The panel goes up by d and its clip area down by d, so the visible window stays in place
        // while the rows move.
        panel->transform()->set_localPosition({0, d, 0});
        panel->set_clipOffset({0, -d});
        // A SpringPanel pulls the panel toward its target, so it is given the same place; an older
        // target could draw the list away again.
        if (auto* spring = panel->sceneObject()->GetComponent<Engine::UI::SpringPanel>())
            spring->set_target({0, d, 0});
        grid->Reposition();
    }
}

// A missing row or one without an item is ignored. Otherwise the choice is sent and the local
// setting written at once, without waiting for a reply.
void QuickItemPanel::OnSelectClick(QuickItem* row) {
    if (!row || !row->item())
        return;
    if (QuickItem* old = m_select.Get())
        old->UnSelect();
    m_select = row;
    const std::shared_ptr<Item> item = row->item();
    ProtoNetWorkMessage::c2gs_quick_item_change request;
    request.set_index(m_quickType);
    request.set_value(item->ItemID());
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_quick_item_change);
    SettingData& settings = GameGlobalData::instance().settingData();
    if (m_quickType == kQuick3)
        settings.set_QuickKeyThree(item->ItemID());
    else if (m_quickType == kQuick2)
        settings.set_QuickKeyTwo(item->ItemID());
    else if (m_quickType == kQuick1)
        settings.set_QuickKeyOne(item->ItemID());
    // Raised after the setting is written, so a listener that reads the quick keys finds the new
    // id.
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_SetQuickItem, m_quickType, item);
    Close();
}

void QuickItemPanel::Close() {
    UIManager::instance().CloseUI<UIQuickItem>();
}

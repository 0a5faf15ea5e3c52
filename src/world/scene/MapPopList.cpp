#include "world/scene/MapPopList.h"

#include <algorithm>

#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<MapPopList> MapPopList::s_class = Engine::ClassInfo<MapPopList>("MapPopList")
                                                              .Base<Engine::UI::PopupList>()
                                                              .Field("table", &MapPopList::table)
                                                              .Field("back", &MapPopList::back)
                                                              .Field("tween", &MapPopList::tween);

namespace {
constexpr float kSettle = 0.2f;
constexpr float kDropDown = 15;
constexpr float kTourRange = 15;
}  // namespace

void MapPopList::SetPop(int kind, const std::vector<std::pair<std::int32_t, Engine::Vector3>>& data) {
    m_dic.clear();
    for (const auto& entry : data)
        if (std::none_of(m_dic.begin(), m_dic.end(), [&](const auto& e) { return e.first == entry.first; }))
            m_dic.push_back(entry);
    ClearItems();
    m_itemEntry.clear();
    for (std::size_t i = 0; i < m_dic.size(); ++i) {
        const std::int32_t id = m_dic[i].first;
        std::string text;
        bool add = false;
        if (kind == 1) {
            if (const NpcDef* row = NpcDefManagerInstance::instance().GetDataByID(id)) {
                text = std::string(row->m_name);
                add = true;
            }
        } else if (kind == 2) {
            if (const MonsterPropertyDef* row =
                    MonsterPropertyDefManagerInstance::instance().GetDataByID(id)) {
                text = std::string(row->m_name);
                add = true;
            }
        } else if (kind == 3) {
            if (const TransdoorsDef* row = TransdoorsDefManagerInstance::instance().GetDataByID(id)) {
                text = GameHelpers::GetLanguageString(row->m_desLanguage);
                add = std::find(items().begin(), items().end(), text) == items().end();
            }
        }
        if (!add)
            continue;
        AddItem(text);
        m_itemEntry.push_back(i);
    }
}

void MapPopList::HandleClick() {
    if (!enabled())
        return;
    if (!isOpen()) {
        Show();
        SetTween(true);
        return;
    }
    Close();
    Btable = false;
    SetTween(false);
}

void MapPopList::Show() {
    set_value({});
    PopupList::Show();
    Engine::SceneObject* list = listObject();
    if (!list)
        return;
    list->transform()->SetParent(transform(), false);
    Engine::Vector3 at = list->transform()->localPosition();
    at.y -= kDropDown;
    list->transform()->set_localPosition(at);
    Btable = true;
    Engine::Ref<MapPopList> self(this);
    Engine::Transform* t = list->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::SceneObject* item = t->GetChild(i)->sceneObject();
        item->set_name(std::to_string(i));
        if (!item->GetComponent<Engine::UI::DragScrollView>())
            item->AddComponent<Engine::UI::DragScrollView>();
        Engine::UI::EventListener::Get(item)->onClick = [self](Engine::SceneObject* sender) {
            if (MapPopList* pop = self.Get())
                pop->OnItemClick(sender ? sender->GetComponent<Engine::UI::Label>() : nullptr);
        };
    }
}

void MapPopList::SetTween(bool) {
    if (Engine::UI::Sprite* b = back.Get())
        b->set_spriteName(BackChoose);
    if (Engine::UI::Sprite* arrow = tween.Get()) {
        arrow->set_spriteName(TweenChoose);
        arrow->MakePixelPerfect();
    }
}

void MapPopList::OnItemClick(Engine::UI::Label* item) {
    if (!item)
        return;
    std::int32_t k = 0;
    if (!TableHelper::TryParseInt32(item->sceneObject()->name(), k) || k < 0 ||
        static_cast<std::size_t>(k) >= m_itemEntry.size())
        return;
    const auto& [id, position] = m_dic[m_itemEntry[static_cast<std::size_t>(k)]];
    if (const NpcDef* npc = NpcDefManagerInstance::instance().GetDataByID(id)) {
        AutoRealize::instance().m_useType = eShoesUseType::NPC;
        AutoRealize::instance().m_useId = npc->m_id;
    } else if (MonsterPropertyDefManagerInstance::instance().GetDataByID(id)) {
        AutoRealize::instance().m_useType = eShoesUseType::Monster;
        AutoRealize::instance().m_useId = id;
    } else if (TransdoorsDefManagerInstance::instance().GetDataByID(id)) {
        AutoRealize::instance().m_useType = eShoesUseType::TransferDoor;
        AutoRealize::instance().m_useId = id;
    } else {
        AutoRealize::instance().m_useType = eShoesUseType::None;
        AutoRealize::instance().m_useId = 0;
    }
    if (AutoRealize::instance().AutoFightState())
        AutoRealize::instance().BeginAutoFight(false, kTourRange);
    AutoRealize::instance().BeginFindWay(AutoTarget(GameGlobalData::instance().mapData().m_mapID, position));
    UIEM::instance().OnEvent(UIEventEnum::MapCurrentMenusClick, position);
}

void MapPopList::OnFixedUpdate() {
    const bool open = isOpen();
    if (Btable == open) {
        if (Engine::UI::Table* t = table.Get())
            t->Reposition();
        StartRoutine(Settle(!open));
    }
}

Engine::Routine MapPopList::Settle(bool value) {
    co_await Engine::Seconds{kSettle};
    Btable = value;
}

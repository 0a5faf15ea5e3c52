/*
 * Fills a drop-down with the names of NPCs, monsters or portals and starts an automatic walk to
 * the one picked. SetPop builds two lists that belong together: the targets, and for each item
 * shown the index of its target. A click arrives through OnEntryClick, follows that index back to
 * the target's id and position, and hands both to AutoRealize. Last, the position goes out as a UI
 * event.
 */
#include "world/scene/MapPopList.h"

#include <algorithm>

#include "config/MonsterPropertyDefManager.h"
#include "config/NpcDefManager.h"
#include "config/tables/MapsWorld.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<MapPopList> MapPopList::s_class = Engine::ClassInfo<MapPopList>("MapPopList")
                                                              .Base<Engine::UI::MenuPopupList>()
                                                              .Field("tween", &MapPopList::tween);

namespace {
constexpr float kDropDown = 15;
constexpr float kTourRange = 15;
}  // namespace

void MapPopList::SetPop(int kind, const std::vector<std::pair<std::int32_t, Engine::Vector3>>& data) {
    m_dic.clear();
    // The first entry for an id wins; a later one with the same id is dropped along with its
    // position.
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
                // Portals that share a text appear as one item, standing for the first of them.
                // NPCs and monsters with equal names each keep their own item.
                add = std::find(items().begin(), items().end(), text) == items().end();
            }
        }
        if (!add)
            continue;
        AddItem(text);
        // If targets 5, 6 and 7 are portals and 6 repeats the text of 5, two items are added and
        // m_itemEntry is {0, 2}; a click on the second item then reads m_dic[2], target 7.
        m_itemEntry.push_back(i);
    }
}

void MapPopList::Show() {
    set_value({});
    OpenEntries(-kDropDown, false);
}

void MapPopList::OnEntryClick(Engine::SceneObject* entry) {
    OnItemClick(entry ? entry->GetComponent<Engine::UI::Label>() : nullptr);
}

// The flag is not read, because the open and closed sprite constants hold the same names.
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
    std::size_t k = 0;
    if (!EntryIndex(item->sceneObject(), m_itemEntry.size(), k))
        return;
    const auto& [id, position] = m_dic[m_itemEntry[k]];
    // The first table with a row for the id decides the type, asked in the order NPC, monster,
    // portal. Without a row the type is None and the id 0, yet the walk below still starts.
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
    // A running fight is ended before the walk begins.
    if (AutoRealize::instance().AutoFightState())
        AutoRealize::instance().BeginAutoFight(false, kTourRange);
    AutoRealize::instance().BeginFindWay(AutoTarget(GameGlobalData::instance().mapData().m_mapID, position));
    UIEM::instance().OnEvent(UIEventEnum::MapCurrentMenusClick, position);
}

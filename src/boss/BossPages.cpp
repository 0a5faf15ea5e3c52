/*
 * Helpers that the boss pages call for card pictures, reward icons, boss names and travel. Fly is
 * the central one: it tests the target map, stops the player's own walk, marks the map as changing
 * and sends the request. Wire prepares the coordinates that a Flight carries, and CloseHubAfterGo
 * tidies the windows once the player has gone. The helpers keep no state of their own and work on
 * the widgets passed in or on the game's shared instances.
 */
#include "boss/BossPages.h"

#include <exception>

#include "boss/UIWorldBoss.h"
#include "boss/WorldBossManager.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "growth/talent/UIStrong.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/Vector3SCChange.h"
#include "items/model/Item.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TextureAsset.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterMoveState.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

namespace BossPages {

namespace {

// Keeps the name inside the one card folder: "boss_01" passes, while an empty name, "a/b" and
// "../a" are refused before a path is built.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// A walk under way sends no more move reports once the jump is asked for.
void StopOwnWalk() {
    // The route goes first, then the move state, and Teleport is called only when the character is
    // in that state. Without a character only the route is stopped.
    AutoRealize::instance().StopFindWay();
    MainCharacter* own = MainCharacter::instance();
    if (MainCharacterController* unit = own ? own->m_control.Get() : nullptr)
        if (const auto state = unit->m_fsmMachine.GetState();
            state && state->KindOf(CharacterStateType::MOVE_STATE))
            if (auto* move = dynamic_cast<MainCharacterMoveState*>(state.get()))
                move->Teleport();
}

}  // namespace

bool LoadCardTexture(Engine::UI::Texture* texture, const std::string& name) {
    if (!texture || !IsPlainName(name))
        return false;
    const std::string path = "UITexture/boss_card_res/" + name;
    // A load that throws counts as a missing picture. On every false return the widget is
    // untouched, so an earlier picture stays on it.
    try {
        if (Engine::Resources::Exists(path))
            if (auto asset = Engine::Resources::Load<Engine::TextureAsset>(path)) {
                texture->set_mainTexture(asset->name(), asset->width(), asset->height());
                return true;
            }
    } catch (const std::exception&) {
    }
    return false;
}

void SetRewards(std::string_view rewards, std::vector<Engine::Ref<Prop>>& icons, Prop* iconTemplate,
                Engine::UI::Grid* grid) {
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    std::vector<PropData> kept;
    // An empty text is not decoded; it gives no entries, so the grid is refreshed with zero
    // rewards instead of being left as it was.
    for (const std::string& entry :
         rewards.empty() ? std::vector<std::string>{} : GameHelpers::NormalDecode(rewards)) {
        const std::vector<std::int32_t> numbers = GameHelpers::NormalDecodeToInt(entry, ',');
        if (numbers.size() < 2) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::OtherLog, "奖励配置出错:" + std::string(rewards));
            return;
        }
        PropData data(numbers[0], numbers[1], false);
        const Item* item = data.prop().get();
        // Only equipment bound to a different career is dropped. For a player of career 2,
        // equipment with UseCareer 0 or 2 stays and 1 goes; an id with no item found is kept.
        if (item && item->ItemType() == eItemType::EQUIP_ITEM && item->UseCareer() != 0 &&
            item->UseCareer() != career)
            continue;
        kept.push_back(std::move(data));
    }
    if (!iconTemplate || !grid)
        return;
    GameHelpers::Constitute(icons, static_cast<int>(kept.size()), iconTemplate, grid->transform(), true);
    for (std::size_t k = 0; k < kept.size() && k < icons.size(); ++k)
        if (Prop* icon = icons[k].Get()) {
            icon->transform()->set_localScale(Engine::Vector3::One());
            icon->Set(kept[k]);
        }
    grid->Reposition();
}

// The order matters: both refusals return before StopOwnWalk and before the changing flag is set,
// so neither needs undoing.
bool Fly(const Flight& flight) {
    MapData& map = GameGlobalData::instance().mapData();
    if (map.m_isChangingMap() || flight.mapId == 0)
        return false;
    // With mapId 30 and checkMapId 0, map 30 is tested; with checkMapId 12, map 12 is tested but
    // 30 is still the one sent.
    const std::int32_t checked = flight.checkMapId != 0 ? flight.checkMapId : flight.mapId;
    if (!GameHelpers::instance().CanTransferToMap(checked, GameHelpers::level(), GameHelpers::ZSLevel()))
        return false;
    StopOwnWalk();
    // Set before sending, so a second Fly is refused by the first check for as long as the flag
    // stays up. Fly itself does not lower it.
    map.set_m_isChangingMap(true);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
    msg.set_map_data_id(flight.mapId);
    msg.set_x(flight.x);
    msg.set_y(flight.y);
    msg.set_z(flight.z);
    msg.set_use_type(flight.useType);
    msg.set_use_id(flight.useId);
    msg.set_line_id(flight.line);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
    return true;
}

// The converter takes a whole vector, so the value travels on the x axis and the other two results
// are dropped.
std::int32_t Wire(std::int32_t tableUnits) {
    std::int32_t x = 0, y = 0, z = 0;
    Vector3SCChange::C2S(Engine::Vector3(static_cast<float>(tableUnits), 0, 0), x, y, z);
    return x;
}

void CloseHubAfterGo() {
    UIManager::instance().CloseUI<UIStrong>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    AudioPlayHelper::PlaySFX(4032);
    UIManager::instance().CloseUI<UIWorldBoss>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

std::string WithoutLeaderMark(std::string name) {
    const std::string mark = WorldBossInfo::Shouling;
    // The search resumes at the same index because the rest of the name has moved up into the gap,
    // which also catches two marks in a row. The mark must not be empty, or the loop would not
    // end.
    for (std::size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, at))
        name.erase(at, mark.size());
    return name;
}

void ShowNoTransmit() {
    constexpr int kTransmitUnlock = 29;
    // A missing unlock row still gives a message, with level 0 in it.
    const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(kTransmitUnlock);
    UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                             Format(GameHelpers::Language(1011646), unlock ? unlock->m_level : 0));
}

// A false result has already put the message on screen, so a caller need not show its own. Fly
// does not call this, so the right has to be tested before it.
bool CheckTransmit() {
    if (UISpecialRingDataMgr::instance().HaveTransmit)
        return true;
    ShowNoTransmit();
    return false;
}

// The pointers are borrowed from the grid's children and own nothing, so take a new list after
// cards are added or destroyed. A null grid gives an empty list.
std::vector<Engine::SceneObject*> GridCards(const Engine::UI::Grid* grid) {
    std::vector<Engine::SceneObject*> cards;
    if (grid)
        for (int k = 0; k < grid->transform()->childCount(); ++k)
            cards.push_back(grid->transform()->GetChild(k)->sceneObject());
    return cards;
}

// 5 becomes "05", while 12 and 123 stay as they are; a negative value is not padded, so -5 stays
// "-5".
std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    if (value >= 0 && text.size() < 2)
        text.insert(0, 1, '0');
    return text;
}

}  // namespace BossPages

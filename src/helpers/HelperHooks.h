#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "helpers/MapType.h"

class GamePlayerInfo;
class Item;
class ItemDef;
class MeshControllerBase;
class PropData;
class TaskAward;
namespace Engine {
class Animator;
class Camera;
class SceneObject;
}  // namespace Engine

// The player's values the helpers read.
enum class PlayerValue {
    Level,
    ZSLevel,
    VIPLevel,
    Sex,
    Career,
    CreateTime,
    PkState,
    Gold,
    BindGold,
    Coin,
    BindCoin,
    LeagueDevote,
    // Free bag cells.
    FreeCells,
};

// What the helpers read of one item.
struct ItemFacts {
    std::int64_t id = 0;
    std::int32_t itemId = 0;
    std::int32_t packagePos = 0;
    std::int32_t number = 0;
    std::int32_t overlay = 0;
    std::int32_t itemType = 0;
    std::int32_t detailType = 0;
    std::int32_t level = 0;
    std::int32_t quality = 0;
    std::int32_t equipment = 0;
    std::int32_t vipLimitLevel = 0;
    std::int32_t useType = 0;
    std::int64_t luckValue = 0;
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
    std::int32_t godCastLevel = 0;
    bool canSell = false;
};

// An item row and a count, as a reward or a cost names them.
struct ItemCount {
    const ItemDef* def = nullptr;
    std::int64_t number = 0;
};

// What the helpers ask of the world and of the features above them. Each point is filled by the
// part that holds the answer, from its own file; an empty point answers its neutral value.
struct HelperHooks {
    // --- the player (the player data) ---
    static Hooks::Hook<GamePlayerInfo*()>& PlayerInfo();
    static Hooks::Hook<std::int64_t(PlayerValue)>& Player();
    // The guild name on the player's record.
    static Hooks::Hook<std::string()>& PlayerLeagueName();
    // The ids of the worn equipment in slot order.
    static Hooks::Hook<std::vector<std::int64_t>()>& WornEquipIds();
    // The bag's stacks of one item, and every item in the bag.
    static Hooks::Hook<std::vector<std::shared_ptr<Item>>(std::int32_t itemId)>& BagStacks();
    static Hooks::Hook<std::vector<std::shared_ptr<Item>>()>& BagItems();

    // --- items (the item model) ---
    static Hooks::Hook<ItemFacts(const Item&)>& FactsOf();
    static Hooks::Hook<std::string(const Item&)>& NameOf();
    // The strengthen level as the item holds it (a text).
    static Hooks::Hook<std::string(const Item&)>& StrongLevelOf();
    // An empty item (ItemID -1).
    static Hooks::Hook<std::shared_ptr<Item>()>& EmptyItem();
    static Hooks::Hook<ItemCount(const PropData&)>& PropCount();
    static Hooks::Hook<std::vector<ItemCount>(const std::vector<PropData>&)>& PropCounts();
    static Hooks::Hook<std::vector<ItemCount>(const std::vector<TaskAward>&)>& AwardCounts();

    // --- the world ---
    static Hooks::Hook<Map_Type()>& CurrentMapType();
    static Hooks::Hook<bool()>& IsChangingMap();
    static Hooks::Hook<void(bool)>& SetChangingMap();
    static Hooks::Hook<std::int32_t()>& CurrentMapId();
    // The guild of the castle's outer flag nearest the player; none without such a flag.
    static Hooks::Hook<std::optional<std::string>()>& NearFlagLeague();
    // Auto play's current use type and id, for the log.
    static Hooks::Hook<std::pair<std::int32_t, std::int32_t>()>& AutoPlayUse();
    // Makes the NPC the current one and clicks it, with every window closed; nothing when it is
    // not in the scene.
    static Hooks::Hook<void(std::int32_t npcId)>& ClickNpc();
    static Hooks::Hook<const Engine::Animator*(const MeshControllerBase*)>& AnimatorOf();
    // A UI particle effect by name, prepared to draw above the windows; none when it cannot be had.
    static Hooks::Hook<Engine::SceneObject*(const std::string& name)>& PlayUIParticle();

    // --- the windows ---
    static Hooks::Hook<void(const std::string&)>& FloatingText();
    static Hooks::Hook<void(const std::string& content, std::int32_t bg)>& PopupText();
    static Hooks::Hook<void()>& CloseCommonHint();
    static Hooks::Hook<Engine::Camera*()>& UICamera();

    // --- the features ---
    static Hooks::Hook<std::int32_t()>& OpenServerTime();
    static Hooks::Hook<std::int32_t()>& MergeServerTime();
    static Hooks::Hook<std::int32_t()>& MergeServerTimes();
    static Hooks::Hook<bool()>& TalentBossEnergyFull();
    // Whether the player holds the teleport right.
    static Hooks::Hook<bool()>& HasTeleportRight();
    // Tells the player flying needs a flying shoe and offers the mall.
    static Hooks::Hook<void()>& OfferFlyingShoes();
    // Asks the operator activities for their data again.
    static Hooks::Hook<void()>& ReaskOperatorActivities();
    static Hooks::Hook<void(const std::string&)>& ShowMarquee();
    static Hooks::Hook<void(const std::string&)>& SystemLine();
    static Hooks::Hook<void(const std::string&)>& FactionLine();
    // Opens the player info in place of the window the view was asked from.
    static Hooks::Hook<void()>& SeePlayerInfo();
};

/*
 * Holds the single instance of each hook through which the helpers ask other parts of the program
 * for data or actions. Each accessor returns a reference to a static of its own, so the part that
 * fills a hook and the helper that calls it reach the same object. A call therefore has two pairs
 * of parentheses: the first gets the hook, the second asks it. Nothing is cached here, so each
 * question goes to the hook again.
 */
#include "helpers/HelperHooks.h"

Hooks::Hook<GamePlayerInfo*()>& HelperHooks::PlayerInfo() {
    // A static inside the function is built on the first call, so a hook can be filled during
    // static initialization in another source file, whatever order the files are initialized in.
    // The other accessors rely on the same rule.
    static Hooks::Hook<GamePlayerInfo*()> hook;
    return hook;
}

// One hook answers for every PlayerValue as a 64-bit number. A new member needs no new hook, but
// the function that fills this one has to know it.
Hooks::Hook<std::int64_t(PlayerValue)>& HelperHooks::Player() {
    static Hooks::Hook<std::int64_t(PlayerValue)> hook;
    return hook;
}

Hooks::Hook<std::string()>& HelperHooks::PlayerLeagueName() {
    static Hooks::Hook<std::string()> hook;
    return hook;
}

Hooks::Hook<std::vector<std::int64_t>()>& HelperHooks::WornEquipIds() {
    static Hooks::Hook<std::vector<std::int64_t>()> hook;
    return hook;
}

Hooks::Hook<std::vector<std::shared_ptr<Item>>(std::int32_t itemId)>& HelperHooks::BagStacks() {
    static Hooks::Hook<std::vector<std::shared_ptr<Item>>(std::int32_t itemId)> hook;
    return hook;
}

Hooks::Hook<std::vector<std::shared_ptr<Item>>()>& HelperHooks::BagItems() {
    static Hooks::Hook<std::vector<std::shared_ptr<Item>>()> hook;
    return hook;
}

Hooks::Hook<ItemFacts(const Item&)>& HelperHooks::FactsOf() {
    static Hooks::Hook<ItemFacts(const Item&)> hook;
    return hook;
}

Hooks::Hook<std::string(const Item&)>& HelperHooks::NameOf() {
    static Hooks::Hook<std::string(const Item&)> hook;
    return hook;
}

Hooks::Hook<std::string(const Item&)>& HelperHooks::StrongLevelOf() {
    static Hooks::Hook<std::string(const Item&)> hook;
    return hook;
}

Hooks::Hook<std::shared_ptr<Item>()>& HelperHooks::EmptyItem() {
    static Hooks::Hook<std::shared_ptr<Item>()> hook;
    return hook;
}

Hooks::Hook<ItemCount(const PropData&)>& HelperHooks::PropCount() {
    static Hooks::Hook<ItemCount(const PropData&)> hook;
    return hook;
}

Hooks::Hook<std::vector<ItemCount>(const std::vector<PropData>&)>& HelperHooks::PropCounts() {
    static Hooks::Hook<std::vector<ItemCount>(const std::vector<PropData>&)> hook;
    return hook;
}

Hooks::Hook<std::vector<ItemCount>(const std::vector<TaskAward>&)>& HelperHooks::AwardCounts() {
    static Hooks::Hook<std::vector<ItemCount>(const std::vector<TaskAward>&)> hook;
    return hook;
}

// The map-type rules for teleporting all read this, through CurrentMapIsOneOf.
Hooks::Hook<Map_Type()>& HelperHooks::CurrentMapType() {
    static Hooks::Hook<Map_Type()> hook;
    return hook;
}

Hooks::Hook<bool()>& HelperHooks::IsChangingMap() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

// Counterpart of IsChangingMap: GotoNPC refuses while that one is true and sets true here before
// it sends its request.
Hooks::Hook<void(bool)>& HelperHooks::SetChangingMap() {
    static Hooks::Hook<void(bool)> hook;
    return hook;
}

// GotoNPC compares this with the NPC's map to choose between the short and the long wait.
Hooks::Hook<std::int32_t()>& HelperHooks::CurrentMapId() {
    static Hooks::Hook<std::int32_t()> hook;
    return hook;
}

// The optional keeps two cases apart: no flag at all, which CanTransferToNeiCheng logs, and a flag
// whose league name is empty, which it refuses without a log line.
Hooks::Hook<std::optional<std::string>()>& HelperHooks::NearFlagLeague() {
    static Hooks::Hook<std::optional<std::string>()> hook;
    return hook;
}

Hooks::Hook<std::pair<std::int32_t, std::int32_t>()>& HelperHooks::AutoPlayUse() {
    static Hooks::Hook<std::pair<std::int32_t, std::int32_t>()> hook;
    return hook;
}

// GotoNPC does not call this directly; its delayed routine does, after 1 or 3 seconds.
Hooks::Hook<void(std::int32_t npcId)>& HelperHooks::ClickNpc() {
    static Hooks::Hook<void(std::int32_t npcId)> hook;
    return hook;
}

Hooks::Hook<const Engine::Animator*(const MeshControllerBase*)>& HelperHooks::AnimatorOf() {
    static Hooks::Hook<const Engine::Animator*(const MeshControllerBase*)> hook;
    return hook;
}

Hooks::Hook<Engine::SceneObject*(const std::string& name)>& HelperHooks::PlayUIParticle() {
    static Hooks::Hook<Engine::SceneObject*(const std::string& name)> hook;
    return hook;
}

Hooks::Hook<void(const std::string&)>& HelperHooks::FloatingText() {
    static Hooks::Hook<void(const std::string&)> hook;
    return hook;
}

Hooks::Hook<void(const std::string& content, std::int32_t bg)>& HelperHooks::PopupText() {
    static Hooks::Hook<void(const std::string& content, std::int32_t bg)> hook;
    return hook;
}

Hooks::Hook<void()>& HelperHooks::CloseCommonHint() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<Engine::Camera*()>& HelperHooks::UICamera() {
    static Hooks::Hook<Engine::Camera*()> hook;
    return hook;
}

Hooks::Hook<std::int32_t()>& HelperHooks::OpenServerTime() {
    static Hooks::Hook<std::int32_t()> hook;
    return hook;
}

Hooks::Hook<std::int32_t()>& HelperHooks::MergeServerTime() {
    static Hooks::Hook<std::int32_t()> hook;
    return hook;
}

Hooks::Hook<std::int32_t()>& HelperHooks::MergeServerTimes() {
    static Hooks::Hook<std::int32_t()> hook;
    return hook;
}

Hooks::Hook<bool()>& HelperHooks::TalentBossEnergyFull() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

// Read in two places: as the first condition of CanTransferToMap and as the first ground for
// flying in GetCanFly.
Hooks::Hook<bool()>& HelperHooks::HasTeleportRight() {
    static Hooks::Hook<bool()> hook;
    return hook;
}

// Called by GetCanFly only after each other ground for flying has failed.
Hooks::Hook<void()>& HelperHooks::OfferFlyingShoes() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void()>& HelperHooks::ReaskOperatorActivities() {
    static Hooks::Hook<void()> hook;
    return hook;
}

Hooks::Hook<void(const std::string&)>& HelperHooks::ShowMarquee() {
    static Hooks::Hook<void(const std::string&)> hook;
    return hook;
}

Hooks::Hook<void(const std::string&)>& HelperHooks::SystemLine() {
    static Hooks::Hook<void(const std::string&)> hook;
    return hook;
}

Hooks::Hook<void(const std::string&)>& HelperHooks::FactionLine() {
    static Hooks::Hook<void(const std::string&)> hook;
    return hook;
}

Hooks::Hook<void()>& HelperHooks::SeePlayerInfo() {
    static Hooks::Hook<void()> hook;
    return hook;
}

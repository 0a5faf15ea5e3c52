#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"

class ArtifactDef;
class Item;
namespace ProtoNetWorkMessage {
class gs2c_artifact_info;
class gs2c_update_artifact_bag;
}  // namespace ProtoNetWorkMessage

// The artifacts as the server last reported them: the fragments, the worn artifacts and the
// artifact bag; it opens the feature by server day and answers the three red-dot questions. A
// fresh manager is made before each entry into the world.
class ArtifactMgr : public SingleInstance::SingleInstance<ArtifactMgr> {
public:
    using ArtifactBag = OrderedMap<std::int32_t, std::int32_t>;

    // Opens from the day before the opening day; earlier, looks once more just after the next
    // server midnight.
    void InitArtifact();
    void ReqArtifactInfo();
    // Forgets this role's artifacts: the next use makes a fresh manager.
    void OnDestory();
    void OnArtifactInfo(const ProtoNetWorkMessage::gs2c_artifact_info& msg);
    void OnUpdateBag(const ProtoNetWorkMessage::gs2c_update_artifact_bag& msg);

    bool CheckCanHC();
    bool CheckCanSQ() const;
    bool CheckCanLQ() const;
    std::int32_t GetCountInBagByID(std::int32_t id) const;
    // The bag by id mod 100, largest first; ties keep the bag's order.
    ArtifactBag GetOrderBag() const;
    const ArtifactDef* GetEquipShenqiByType(std::int32_t type) const;
    // Bag equipment that may be smelted and is not chosen yet, what the player cannot wear first.
    std::vector<std::shared_ptr<Item>> Get3Equips();

    bool IsOpen = false;
    std::int32_t ArtifactSuiPian = 0;
    // Absent until the first info reply.
    std::optional<std::vector<std::int32_t>> ArtifactList;
    ArtifactBag ArtifactBagList;
    std::int32_t NeedSuiPian = 0;
    std::int32_t NeedGold = 0;
    // Equipment chosen for smelting, by bag position; the smelt page fills it.
    OrderedMap<std::int32_t, std::shared_ptr<Item>> CurrentSelectedItems;
    std::vector<std::int32_t> m_currentTypeList;
    TimeTaskManager::TaskPtr m_timeTask;
    std::int32_t m_shenQiKaiQiDay = 0;
    std::int32_t m_currentOpenDay = 0;
    std::vector<std::shared_ptr<Item>> m3Equips;

private:
    void ReCheckOpen();
};

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/records.pb.h"

namespace ProtoNetWorkMessage {
class gs2c_fashion_list;
class gs2c_equip_fashion;
}  // namespace ProtoNetWorkMessage
class FashionComboDef;
class NewFashionDef;

// The player's fashions as the server last listed them, grouped by part; the put-on and take-off
// requests; the suit counts of the wardrobe. The records are shared with the fashion window,
// which writes the look of a record while it builds its bag.
class fashionMgr : public SingleInstance::SingleInstance<fashionMgr> {
public:
    using Record = std::shared_ptr<ProtoNetWorkMessage::fashion_info>;

    // Every owned fashion, worn or not, in the server's order.
    std::vector<Record> m_equipedfashionList;
    std::vector<std::int32_t> m_prefashionIds;
    // By the row's part; a part with no owned fashion has no key.
    std::map<std::int32_t, std::vector<Record>> fashionDic;
    // The client asked for the list itself: the answer announces nothing.
    bool isFrist = false;
    // The part of the last put-on or take-off; never cleared.
    std::int32_t m_reqPart = 0;
    std::int32_t havecount = 0;

    void ReqFashionInfo();
    void RecFashionInfo(const ProtoNetWorkMessage::gs2c_fashion_list& msg);
    // type 1 puts on, 2 takes off.
    void ReqEquipFashion(std::int32_t type, std::int32_t part, std::int32_t equipId, std::int32_t showType);
    // The outcome shows only with the next list.
    void RecEquipFashion(const ProtoNetWorkMessage::gs2c_equip_fashion& msg);
    // Null when none.
    ProtoNetWorkMessage::fashion_info* GetEquipFashionByPart(std::int32_t part) const;
    ProtoNetWorkMessage::fashion_info* GetEquipFashionById(std::int32_t fashionId) const;
    const FashionComboDef* GetMainSuitDef() const;
    // The same list object on every call, refilled: copy it to keep it.
    const std::vector<const NewFashionDef*>& GetFahionCountBySuitId(std::int32_t suitId);
    std::int32_t GetHaveCountBySuitId(std::int32_t suitId);
    // Whole seconds since the last list arrived: its times left were true then.
    std::int64_t SecondsSinceList() const;

private:
    std::vector<const NewFashionDef*> _tempList;
    double m_listArrival = 0;
};

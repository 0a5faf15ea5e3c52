#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/Enhancement.h"
#include "core/SingleInstance.h"
#include "protocol/block_17xxx.pb.h"

// Gilding of equipment parts: one entry per part of the table, the attempt request and the
// server's replies.
class TurnIntoGoldManager : public SingleInstance::SingleInstance<TurnIntoGoldManager> {
public:
    struct TURN_INTO_GOLD {
        ProtoNetWorkMessage::turn_into_gold turnintoGold;
        const TurnintogoldDef* def = nullptr;
        int addattribute1 = 0;
        int addattribute2 = 0;
        std::string Attributestr;
        float fighting = 0.0f;
        bool isMax = false;
        int quality = 1;
        // The attempts at the current level that make success certain; 0 past the row's last entry.
        int MustSuccessCount() const;
    };
    using Entry = std::shared_ptr<TURN_INTO_GOLD>;

    bool m_turnIntoGoldMsgWaiting = false;
    std::vector<Entry> mTurnIntoGoldList;
    int mPart = 0;

    void InitData(const ProtoNetWorkMessage::gs2c_turn_into_gold_infos& message);
    void UpdateData(const ProtoNetWorkMessage::gs2c_turn_into_gold& message);
    void TurnIntoGold(int par);

    static std::string GetAttributeValue(int part, int& att1, int& att2, float& fighting, bool& isMax,
                                         int& quality, int level);
    static std::string GetAttributeType(const TurnintogoldDef& def, int level, int& att1, int& att2,
                                        float& fighting, bool& isMax, int& quality);
    int GetFighting() const;
    static std::string GetQualitySprite(int quality);
    bool SetRedDotReminder() const;

    // The entry of a part, or none.
    Entry Find(int part) const;

private:
    static void Fill(TURN_INTO_GOLD& entry, const ProtoNetWorkMessage::turn_into_gold& record);
    // The material id and count of the row's first cost entry; false when it has fewer than three
    // parts.
    static bool FirstCost(const TurnintogoldDef& def, int& id, int& need);
    static void OfferMaterial(int id, int need);
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "net/MapServer.h"
#include "protocol/block_322xx.pb.h"

class MagicalWeaponDef;

// Which magic item; the numbers go on the wire as the level-up `type`.
enum class MagicType : int { HuanBing = 1, HuanJia = 2 };

// The magic weapon and armour: the server's record, the requests and the feature's red dots.
class MagicWuMgr : public SingleInstance::SingleInstance<MagicWuMgr> {
public:
    static constexpr int kWeaponFirst = 1001, kArmorFirst = 2001;

    std::shared_ptr<ProtoNetWorkMessage::gs2c_magic_info> m_curMagicInfo;
    // The boss of the last reward request; its reply names none.
    std::int32_t GainBossId = 0;
    bool isLevelUp = false;
    // Set by the forge before it opens the page on a sub-page.
    bool isTabShow = false;
    // Armour pieces gained: bosses whose reward was taken.
    std::int32_t m_jiHuoCount = 0;
    bool HuanBingRed = false;
    bool HuanJiaRed = false;
    // The HUD's armour activation button.
    bool isShowJia = false;
    bool isCanPlayAni = false;
    // Scratch values of the last red-dot evaluation.
    std::int32_t needNum = 0;
    std::int64_t haveCount = 0;
    std::int32_t nextId = 0;
    const MagicalWeaponDef* _def = nullptr;
    std::vector<std::string> costStr;

    void ReqMagicInfo();
    void ReqLevelUp(int type, int levelType);
    void ReqHuanJiaAward(int bossId);
    void ChangleHuanJiaBoss(int bossId);

    void GetMagicInfo(std::shared_ptr<ProtoNetWorkMessage::gs2c_magic_info> info);
    void GetLevelUp(const ProtoNetWorkMessage::gs2c_magic_level& msg);
    void GetHuanJiaAward();

    bool CheckIsChangle(int bossid) const;
    // Whether level `nextId` can be bought now: a real next level, and the material in the bag.
    bool CheckPart(int nextId);
    bool CanShowRed();

    // The record's level id of an item; 0 before activation or before the first record.
    std::int32_t CurrentId(MagicType type) const;
    // The level to buy next: the first level before activation, else the next row, else the
    // current one at the top.
    std::int32_t NextLevelId(MagicType type) const;

private:
    void Recount();
    static void Reevaluate();
};

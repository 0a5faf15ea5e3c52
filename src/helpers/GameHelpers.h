#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/eConstDefine.h"
#include "core/SingleInstance.h"

#include "helpers/DateTime.h"
#include "helpers/GameEnums.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "world/units/GamePlayerInfo.h"

class Item;
class ItemDef;
class PropData;
class TaskAward;
class GlobalVariableDef;
class OfflineExpDef;
class MonsterPropertyDef;

// The helper object nearly every feature uses: texts and colours, server time, small maths and
// the cell decoders of the tables.
class GameHelpers : public SingleInstance::SingleInstance<GameHelpers> {
public:
    GameHelpers();

    static constexpr double DOUBLE_DELTA = 1e-06;
    static constexpr std::int32_t NotInPackageIdx = -1;
    static constexpr std::int32_t longUnit = 10000;
    static constexpr std::int32_t MAX_PACKAGE = 100;
    static constexpr std::int64_t MAX_BINGCOIN = 1000000000;

    // 1970-01-01 00:00 UTC as the device's local date when the helper object was made.
    DateTime s19700101;

    // --- cell decoding ---

    // The text split at ";", every part kept (an empty text is one empty part).
    static std::vector<std::string> NormalDecode(std::string_view text);
    // The parts between separators as int32 (";" by default): a part that is not a number, or is
    // empty, gives 0, and an empty last part gives no element (an empty text gives none).
    static std::vector<std::int32_t> NormalDecodeToInt(std::string_view text);
    static std::vector<std::int32_t> NormalDecodeToInt(std::string_view text, char separator);

    // The player's information record, from the global player data (the player character's own
    // unit, once it exists, is asked first when that subsystem lands).
    static GamePlayerInfo& playerInfo();

    // --- texts, names and colours ---

    // Real seconds since start-up.
    static float time();
    // The text of a language id; the decimal id when the text is missing or empty.
    static std::string Language(int id);
    static std::string GetLanguageString(int id) { return Language(id); }

    static std::string GetCareer(int careerType);
    std::string GetOccupationString(int oc) const;
    int GetSexByCareer(int career) const;
    static std::string GetLevel(int level);
    std::string GetLevelString(int level) const;
    static std::string GetCamp(int campType);
    std::string GetPkStateString(int pk) const;
    std::string GetPkStatetext(int pk) const;
    std::string GetNewAuctionTypeString(int type) const;
    std::string GetAuctionTypeString(int type) const;
    std::string GetBeEquipCompouseTypeString(int type) const;
    std::string GetTitleTypeString(int type) const;
    std::string GetStoneBackNameByType(eItemStoneType type) const;
    std::string GetStoneTypeName(eItemStoneType type, bool isTypeName) const;
    std::string GetStoneAttributeByType(eItemStoneType type) const;
    // One name for a min/max attack pair.
    std::string GetAttributeStringByType(int type) const;
    // Separate names for minimum and maximum.
    std::string GetAttributeStringByType(eAttributeType type) const;
    static std::string GetBuffTypeStr(eBuffType type);
    static std::string GetNumChinese(int number);
    std::string ShowNumWithUnit(std::int64_t originNum) const;
    std::string GetTransmigrationLevel(int Lv, bool showLv) const;
    std::string GetTransmigrationLevel(int Lv, int zsLv) const;

    // Appends one line per attribute of the map, in the map's order; a min/max attack pair is one line.
    void GetAnalysisBaseAttribute(const std::map<int, int>& attributes,
                                  std::vector<std::string>& lines) const;
    bool CheckListAssemblyAttribute(int type, const std::map<int, int>& attributes, std::string& text) const;

    std::string GetStringByQuality(std::string_view text, int quality) const;
    std::string GetStringByQuality(int quality) const;
    static std::string GetColorFormatByQuality(int quality);
    static std::string GetQualityColor(int quality);
    std::string GetQualityIconName(int quality) const;

    static std::string GetStrengthBgSpriteByLevel(int GodCastLevel);
    // Raises std::invalid_argument when the item's strengthen level is not an int32.
    static std::string GetStrengthBgSprite(const Item& item);
    static std::string GetStrengthBgSprite(int iTid);
    // Raises std::invalid_argument when the joined digits are not an int32.
    static std::string GetStrengthBgSprite(int iQuality, int iUseLevel, int iStrongLevel);
    static std::string CarrerSprite(int career, int iSex);
    static std::string GetCareer(Career_Type careerType, Sex_Type sexType, bool bIsSmall);
    static std::string SpriteName(int id);

    // --- server time ---

    // Server seconds.
    static std::int64_t serverTime();
    static DateTime DTServerTime();
    static DateTime GetDateTime(std::int32_t seconds);
    static DateTime GetTimeFromSeconds(std::int32_t seconds);
    static DateTime GetServerOpenDT();
    static std::int32_t ConvertDateTimeInt(const DateTime& time);
    static std::int32_t GetLinuxTimeStamp();
    static DateTime GetWeekDay(const DateTime& time, int weekDay);
    static std::int32_t GetServerOpenDays();
    static std::int32_t GetServerMergeDays();
    // "merges,day": raises std::invalid_argument when a number is not an int32 or the day is missing.
    static bool CheckSystemisOpen(std::string_view formatStr);

    static std::string countdown(std::int64_t endTime);
    static std::string GetCountDownByDayServer(int needDay, bool onlyOpenServer);
    static std::string GetCountDownByAllSecondsServer(int weekday, std::int64_t weekseconds, bool isMerger);
    static std::string ShowTimeDes(std::int32_t time);
    static std::string ShowNormalTimeDes(std::int32_t time, bool isNormal);
    static std::string TimeShow(std::int32_t time);
    static std::string DurationTimeShow(std::int32_t time) { return TimeShow(time); }
    static std::string ExpireTime(std::int64_t time);

    // The text of a number of seconds left (the shared countdown form).
    static std::string CountdownText(std::int64_t secondsLeft);

    // --- maths, digests and files ---

    static float GetRadian(float x, float z);
    static Engine::Vector3 GetDir(float radian);
    static Engine::Quaternion GetQuaternion(float radian);
    static bool GreaterThan(double value1, double value2);
    static bool EqualDouble(double value1, double value2);
    static Engine::Vector2 RotatePoint(Engine::Vector2 center, float angle, Engine::Vector2 point);
    static std::string GetMD5(std::string_view myString);
    static std::vector<std::string> GetSubDirectorys(std::string_view path);
    static std::vector<std::string> GetSubFiles(std::string_view path);
    static std::vector<std::string> GetSubNames(std::string_view path, int type);

    // --- bag space and shared item answers ---

    // Fewer free cells than needSize; with isTips the bag-full message is shown.
    static bool BagIsFull(std::int64_t needSize, bool isTips);
    // Cells needed to add the counts of these rows: one per kind at most.
    static std::int32_t GetPackageNeedSize(const std::map<const ItemDef*, std::int64_t>& mAddItem);
    // A reward without an item row is never full. Lists add up repeated entries of one row.
    static bool BagIsFull(const PropData& prop, bool isTips);
    static bool BagIsFull(const std::vector<PropData>& props, bool isTips);
    static bool BagIsFull(const std::vector<TaskAward>& awards, bool isTips);
    // False for an item id without a row.
    static bool CanItemPickUp(std::int32_t itemId);
    // True (with its message) when the sale would take the bound coins above MAX_BINGCOIN.
    static bool BindCoinOverflowCheck(std::int32_t sellprice, std::int32_t num);
    static std::int32_t GetNumWithCurrencyType(std::int32_t type);
    static std::string GetIconWithCurrencyType(std::int32_t type);
    static std::string GetNameWithCurrencyType(std::int32_t type);
    // The full experience ball with the smallest Param1 below 999, or an empty item (ItemID -1).
    static std::shared_ptr<Item> GetCurrentEXPItem();
    static bool HasFullEXPItem();
    static std::int32_t Compare(const Item& item1, const Item& item2);
    static bool GetIsBossMonster(std::int32_t type);
    static bool GetIsEliteMonster(std::int32_t id);
    static bool GetIsMapOrDropItmeShowBoss(const MonsterPropertyDef& def);

    // --- player shortcuts and role days ---

    static std::int32_t level();
    static std::int32_t ZSLevel();
    static std::int32_t VIPLevel();
    static std::int32_t Sex();
    // The count over all the bag's stacks of the item.
    static std::int32_t GetPileNumber(std::int32_t itemId);
    std::string TransmigrationLevel() const;
    static DateTime CreateTime();
    // Started 24-hour periods since the role was made.
    static std::int32_t LoginDayCount();
    // Calendar days, the creation day being day 1.
    static std::int32_t LoginDayCountIgorenHour();
    static std::string GetCountDownByDay(int needDay);

    // --- travel rules ---

    // True (with a popup) on maps that forbid teleports, or teleport items.
    static bool RestrictTeleport();
    static bool RestrictTeleportItem();
    // False on tower and fight-land maps; with showLog the refusal is shown.
    bool GetMapTypeCanHandle(bool showLog) const;
    // Each refusal is shown to the player; a missing row refuses silently.
    bool CanTransferToMap(std::int32_t mapID, std::int32_t level, std::int32_t zsLevel) const;
    bool CanTransportToMap(std::int32_t mapID, std::int32_t level, std::int32_t zsLevel) const;
    bool CanTransferToCopyMap(std::int32_t copyID, std::int32_t level, std::int32_t zsLevel,
                              bool needEvent) const;
    bool CanTransferToHuanJing(std::int32_t copyID, std::int32_t level) const;

    // --- global rows, constants and cell decoding ---

    static const GlobalVariableDef* globalVariable();
    // Row 1, or a row with every field at its default.
    static OfflineExpDef offlineExp();
    static std::int32_t GetConstInt(eConstDefine type);
    static std::string GetConstString(eConstDefine type);
    static std::string GetConstDesc(eConstDefine type);
    static std::optional<std::vector<std::string>> GetConstStringArray(eConstDefine type);
    static std::optional<std::vector<std::string>> GetConstStringList(eConstDefine type);
    static std::optional<std::vector<std::int32_t>> GetConstIntList(eConstDefine type);
    // Pairs of item id and count (Ex: count and item id). A number left without its partner
    // raises std::invalid_argument.
    static std::optional<std::vector<PropData>> GetPropList(eConstDefine type);
    static std::optional<std::vector<PropData>> GetPropListEx(eConstDefine type);

    void InitHelpers();
    const std::vector<std::int32_t>& openBagGold();
    const std::vector<std::int32_t>& openBagLv();
    const std::vector<std::vector<std::int32_t>>& PkValueInterval();
    const std::vector<std::string>& ContactIDs();
    std::int32_t CarriageTaskID();
    std::int32_t ReliveWangTaskID();
    std::int32_t ReliveWangNpcID();
    std::int32_t ReliveWangCopyNpcID();
    const std::vector<std::int32_t>& MonsterList();

    // "service,value;...": a repeated service, or one without a value, raises std::invalid_argument.
    std::map<std::uint8_t, std::int32_t> DecodeToNpcServices(std::string_view text) const;
    // The player's career cell, then the common one; pieces parsed strictly.
    static std::vector<PropData> BuildPropData(std::string_view value, std::string_view warrior,
                                               std::string_view master, std::string_view taoist);
    void GetDicBaseAttribute(std::string_view text, std::map<int, int>& attributes) const;

    std::optional<std::vector<std::int32_t>> m_openBagGold;
    std::optional<std::vector<std::int32_t>> m_openBagLv;
    std::vector<std::vector<std::int32_t>> mPkValueInterval;
    std::optional<std::vector<std::string>> m_contactIDs;
    std::int32_t carriagetaskid = 0;
    std::int32_t relivewangtaskid = 0;
    std::int32_t relivewangnpcid = 0;
    std::int32_t relivewangcopynpcid = 0;
    std::optional<std::vector<std::int32_t>> m_MonsterList;
};

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/eConstDefine.h"
#include "core/SingleInstance.h"

#include "helpers/CoolLocal.h"
#include "helpers/DateTime.h"
#include "helpers/GameEnums.h"
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
// Many users take the record messages from here.
#include "protocol/records.pb.h"

namespace ProtoNetWorkMessage {
class c2gs_bag_sell_items;
class c2gs_equip_decompose;
}  // namespace ProtoNetWorkMessage

class GamePlayerInfo;
class GlobalVariableDef;
class Item;
class ItemDef;
class MonsterPropertyDef;
class OfflineExpDef;
class PlayerData;
class PropData;
class TaskAward;
class TitleDef;
namespace Engine {
class Behaviour;
class Material;
class Routine;
}  // namespace Engine
namespace Engine::UI {
class Panel;
class Sprite;
}  // namespace Engine::UI
class MeshControllerBase;

// An NPC's services and their captions, in the order of the table cell.
using NpcServiceList = std::vector<std::pair<std::uint8_t, std::int32_t>>;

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

    static constexpr float LowHealthBlinkerStartPer = -1.0f;
    // Whether the download reward is waiting; the download-state reply sets it.
    static bool HasDownload;
    // The guard experience last reported by the server.
    static std::int64_t guardexp;
    // Reused sell and decompose requests: each use clears and refills the list before it is sent.
    static ProtoNetWorkMessage::c2gs_bag_sell_items _BSI;
    static ProtoNetWorkMessage::c2gs_equip_decompose _DEC;

    // --- shared state of windows and handlers ---

    Engine::Color RightBrightColor{250 / 255.f, 210 / 255.f, 150 / 255.f, 1};
    // Unselected tabs: a paler tone of the selected gold, light enough to read on the painter's
    // dark faces (5:1 on a tab or button face) and still set apart from the chosen tab.
    Engine::Color RightDarkColor{205 / 255.f, 180 / 255.f, 155 / 255.f, 1};
    Engine::Color LeftBrightColor{250 / 255.f, 210 / 255.f, 150 / 255.f, 1};
    // The left tab lists' unselected tabs, as the right ones: a near-black grey would vanish into
    // the painter's dark tab faces.
    Engine::Color LeftDarkColor{205 / 255.f, 180 / 255.f, 155 / 255.f, 1};
    Engine::Color Green{0, 1, 0, 1};
    Engine::Color Red{1, 0, 0, 1};
    std::string ColorGreen = "[00ff00]";
    std::string ColorRed = "[ff0000]";
    std::int32_t UnlockPackageGlod = 10000;
    bool IsChangeWeapon = false;
    bool IsOpenBookShop = false;
    bool IsCurrentShop = false;
    bool IsOpenBagShop = false;
    bool IsKeepShopScroll = false;
    std::int32_t KeepShopIndex = 0;
    std::int32_t LinesMax = 0;
    std::int32_t CurrentLines = 0;
    std::int32_t NextLines = 0;
    std::int32_t EnemyLines = 0;
    std::map<std::int32_t, std::int32_t> m_lineStates;
    std::int32_t NpcMapID = 0;
    ePackageLeftMenu CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Character;
    std::vector<CoolLocal> coolLocal;
    std::vector<std::int32_t> ActivityList;
    std::int32_t taskUUid = 0;
    Engine::Vector3 taskEndPos{};
    std::map<std::int32_t, Engine::Vector3> SelectWay;
    bool RecostPanel = false;
    std::int32_t CurRecostLockMax = 0;
    std::int32_t CurRecostLockNum = 0;
    std::int32_t CurrentLockMax = 0;
    std::int32_t CurrentLockNum = 0;
    std::int32_t GemInlayCurrentCoin = 0;
    std::shared_ptr<Item> GemInlayCurrentEquip;
    bool IsBeginFight = false;
    bool m_isJoykeyPress = false;

    // The ids of the worn equipment in slot order, rebuilt at every read (the same list each time).
    const std::vector<std::int64_t>& equipNum();
    eBeforeSeeType SeeType() const { return m_seeType; }
    void set_SeeType(eBeforeSeeType value) { m_seeType = value; }
    bool See() const { return isSee; }
    void set_See(bool value) { isSee = value; }

    std::vector<std::int64_t> m_equipNum;
    eBeforeSeeType m_seeType = eBeforeSeeType::None;
    bool isSee = false;

    // UI effects by the name of the object they hang under (the rune particles by slot number).
    std::map<std::string, Engine::Ref<Engine::SceneObject>> m_effectObjDic;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> StrengParticle;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> StrengFrameAni;
    std::string particleName[3] = {"ui_qianghua_1", "ui_qianghua_2", "ui_qianghua_3"};
    std::map<std::string, Engine::Ref<Engine::SceneObject>> FullLvParticle;
    std::string EffectName[3] = {"ui_hunshi", "ui_hunshi", "ui_hunshi"};

    // --- cloned item lists ---

    // Grows the list with clones of its first item (or of objT under partetObj when it is empty)
    // up to needCount, showing the items it had; when nothing is missing, shows the first
    // needCount items and hides the rest.
    static void Constitute(std::vector<Engine::Ref<Engine::SceneObject>>& list, int needCount,
                           Engine::SceneObject* objT, Engine::Transform* partetObj, bool falseExcess);
    // The same on components: a given objT stays the template even when the list holds items.
    template <class T>
    static void Constitute(std::vector<Engine::Ref<T>>& list, int needCount, T* objT,
                           Engine::Transform* partetObj, bool falseExcess);
    // Only grows the list, clones keeping the template's active state; never hides.
    template <class T>
    static void Constitute(std::vector<Engine::Ref<T>>& list, int needCount, bool deleteExcess);

    // --- UI effects, one per parent (or slot) ---

    void LoadEffectByName(const std::string& effectName, Engine::SceneObject* parentObj);
    void StrengLevelShowFrameAni(int strengLevel, Engine::SceneObject* parent, std::int64_t uuid);
    void StrengLevelShowParticle(int strengLevel, Engine::SceneObject* parent, std::int64_t uuid);
    // Level 5 to 9 the first rune effect, 10 the third, any other level none.
    void FullLvRuneParticle(int strengLevel, Engine::SceneObject* parent, int position);
    // Seconds the effect at or below trans plays (inactive systems too); -1 when one of its
    // emitting systems loops, 0 with none.
    static float ParticleSystemLength(Engine::Transform* trans);

    // --- models, titles, layers ---

    // Empty text for a career, sex or stage without a model.
    static std::string SelectModels(int career, int sex, std::string_view level);
    // A still title in the title atlas (kind 0) or an animated one (kind 1).
    static void SetTitleSprite(const TitleDef& def, Engine::UI::Sprite* m_title,
                               Engine::Behaviour* m_titleAnim, bool isNeedSnap);
    // With isIncludeChild also every active object below.
    static void SetLayer(Engine::SceneObject* go, int layer, bool isIncludeChild);
    // A material that clips itself to a softly clipping panel's rectangle, in world space.
    static void SetMaterialClip(Engine::UI::Panel* panel, Engine::Material* mat);
    static void EnableMaterialClip(Engine::Material* mat);
    static void DisableMaterialClip(Engine::Material* mat);
    // Every "(Clone)" removed.
    static std::string DeleteClone(std::string_view s);

    // --- sounds, volumes and the player view ---

    // The sound for either sex first, then the given sex's; 0 without one.
    static std::int32_t GetSkillSoundID(std::int32_t skillID, std::int32_t sex);
    static std::int32_t GetStateSoundID(std::int32_t m_state, std::int32_t sex);
    // Music and sound effects on or off as the local save file says.
    static void SetVol();
    // Opens the player info in place of the window the view was asked from, which it returns to.
    static void SetPanelBeforeSee();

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
    // The logged-in player's data.
    static PlayerData& playerData();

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
    // False without a controller or animator; otherwise whether the animator has a parameter of
    // exactly that name.
    static bool HasParameter(const MeshControllerBase* meshControl, std::string_view paraName);
    // Changes the engine's quality level only when it differs.
    static void SetQualitySettingLevel(int level);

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
    // -1 (t0 first) when t0 weighs more, else 1: worn pieces, then quality, then lower parts. It
    // never answers 0, so sort with `ItemComparisonByWeight(a, b) < 0` (a strict weak order) as the
    // less-than, and std::stable_sort where equal weights must keep their order.
    static std::int32_t ItemComparisonByWeight(const Item& t0, const Item& t1);

    // --- item requests and local posts ---

    // `type` is sent only with setType. Refused with a message when the talent-boss energy is
    // full or the VIP level is too low, silently on fight-land maps.
    static void SendUseItemMsg(const Item& item, std::int32_t num, std::int32_t type, bool setType);
    // A stack that cannot be sold is logged and left out.
    static void SellItems(const Item& pItem, std::int32_t pCount);
    static void SellItems(const std::vector<std::shared_ptr<Item>>& pItems);
    // Only equipment: one other piece in the list drops the whole request.
    static void DecomposeItems(const Item& pItem);
    static void DecomposeItems(const std::vector<std::shared_ptr<Item>>& pItems);
    // Nothing when the player already is in that mode.
    static void SendChangeState(PK_Model pkModel);
    // Asks the operator activities for their data again after 0.4 s.
    static Engine::Routine delayReq();
    static void SendMarquee(const std::string& str);
    static void SendSystemMsg(const std::string& str);
    // Nothing when the player has turned guild lines off.
    static void SendFactionMsg(const std::string& str);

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
    // Only into one's own guild's inner castle: the outer flag's guild is the player's.
    bool CanTransferToNeiCheng() const;
    // Free flight by the teleport right, a flying shoe in the bag, or the VIP or level threshold;
    // otherwise a hint that leads to the mall.
    bool GetCanFly() const;
    // Flies to the NPC's place and, once there, clicks the NPC.
    static void GotoNPC(std::int32_t npcId);
    static Engine::Routine delayOpenUI(float delayOpenTime, std::int32_t npcId);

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
    NpcServiceList DecodeToNpcServices(std::string_view text) const;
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

private:
    static void MakeClones(const Engine::SceneObject& objT, Engine::Transform* parent, int count,
                           const std::function<void(Engine::SceneObject*)>& added);
    static void LogConstituteWithoutTemplate();
    static void SetLayer(Engine::SceneObject* go, int layer, bool isIncludeChild, bool includeInactive);
    static void SetEffect(std::map<std::string, Engine::Ref<Engine::SceneObject>>& effects,
                          const std::string& key, Engine::SceneObject* effect, Engine::Transform* parent,
                          float scale);
    static void RemoveEffect(std::map<std::string, Engine::Ref<Engine::SceneObject>>& effects,
                             const std::string& key, bool destroyAtOnce);
    static void SetParticleEffect(std::map<std::string, Engine::Ref<Engine::SceneObject>>& effects,
                                  const std::string& key, const std::string& name, Engine::Transform* parent,
                                  float scale);
};

template <class T>
void GameHelpers::Constitute(std::vector<Engine::Ref<T>>& list, int needCount, T* objT,
                             Engine::Transform* partetObj, bool falseExcess) {
    (void)falseExcess;
    T* first = list.empty() ? nullptr : list.front().Get();
    Engine::SceneObject* templ = objT ? objT->sceneObject() : nullptr;
    Engine::Transform* parent = partetObj;
    int missing = needCount;
    if (first) {
        if (!templ)
            templ = first->sceneObject();
        parent = first->transform()->parent();
        missing = needCount - static_cast<int>(list.size());
    } else if (!templ || !partetObj) {
        LogConstituteWithoutTemplate();
        return;
    }
    if (missing >= 1) {
        // Every item it had is among the needed ones: one hidden while the list was shorter is
        // shown again, or the list would show fewer than it was asked for.
        for (const auto& item : list)
            if (T* t = item.Get(); t && !t->sceneObject()->active())
                t->sceneObject()->set_active(true);
        MakeClones(*templ, parent, missing, [&](Engine::SceneObject* clone) {
            if (!clone->active())
                clone->set_active(true);
            if (T* c = clone->GetComponent<T>())
                list.emplace_back(c);
        });
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        T* item = list[i].Get();
        Engine::SceneObject* o = item ? item->sceneObject() : nullptr;
        if (o && o->active() != (static_cast<int>(i) < needCount))
            o->set_active(static_cast<int>(i) < needCount);
    }
}

template <class T>
void GameHelpers::Constitute(std::vector<Engine::Ref<T>>& list, int needCount, bool deleteExcess) {
    (void)deleteExcess;
    T* first = list.empty() ? nullptr : list.front().Get();
    if (!first)
        return;
    MakeClones(*first->sceneObject(), first->transform()->parent(), needCount - static_cast<int>(list.size()),
               [&](Engine::SceneObject* clone) {
                   if (T* c = clone->GetComponent<T>())
                       list.emplace_back(c);
               });
}

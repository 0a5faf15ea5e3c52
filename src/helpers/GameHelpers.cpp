/*
 * Turns the game's ids and numbers into shown texts, sprite names and colour tags, and works out
 * server times, countdowns, angles and folder listings. Names mostly pass from a small fixed table
 * through LanguageOf to Language, which asks the language table. Times start from the server clock
 * in milliseconds, are set against the opening or merge time, and end in CountdownText. Facts
 * about items, the player and the server's opening and merges come through the functions held by
 * HelperHooks.
 */
#include "helpers/GameHelpers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include "config/CellSplit.h"
#include "config/LanguageManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/MapsWorld.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/ServerClock.h"
#include "core/resources/MeshControllerBase.h"
#include "helpers/Format.h"
#include "helpers/HelperHooks.h"
#include "helpers/TimeUtility.h"
#include "platform/Animator.h"
#include "platform/Codecs.h"
#include "platform/Device.h"
#include "platform/PersistentFiles.h"
#include "platform/Singletons.h"
#include "platform/Time.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"

namespace {

// A language id from a small fixed table, or the empty text when the value has no row.
std::string LanguageOf(const std::unordered_map<int, int>& table, int key) {
    // Two misses look different: a key without a row gives an empty text, while a row whose
    // language id has no text shows that id's digits, by way of Language.
    const auto it = table.find(key);
    return it == table.end() ? std::string{} : GameHelpers::Language(it->second);
}

// Guards the six-entry colour arrays below, which are read at quality - 1.
bool InRange(int quality) {
    return quality >= 1 && quality <= 6;
}

}  // namespace

bool GameHelpers::HasDownload = false;
std::int64_t GameHelpers::guardexp = 0;
ProtoNetWorkMessage::c2gs_bag_sell_items GameHelpers::_BSI;
ProtoNetWorkMessage::c2gs_equip_decompose GameHelpers::_DEC;

namespace {
// The number itself is not used; its initialiser registers the lambda at start-up. The lambda puts
// the four static members above back to their first values, so a further static member that holds
// state needs its own line here, or its value outlives a reset.
const int g_classReset = Engine::Singletons::AddReset([] {
    GameHelpers::HasDownload = false;
    GameHelpers::guardexp = 0;
    GameHelpers::_BSI.Clear();
    GameHelpers::_DEC.Clear();
});
}  // namespace

// DTServerTime adds the server's milliseconds to this starting point. The cast only counts as a
// use of the reset registration.
GameHelpers::GameHelpers() : s19700101(TimeUtility::LocalEpoch()) {
    (void)g_classReset;
}

// The list is fetched anew on each call into the member, and a reference to that member is
// returned. A caller that keeps the reference sees the contents change with the next call; copy it
// to compare before and after.
const std::vector<std::int64_t>& GameHelpers::equipNum() {
    m_equipNum = HelperHooks::WornEquipIds()();
    return m_equipNum;
}

std::vector<std::string> GameHelpers::NormalDecode(std::string_view text) {
    return TableHelper::NormalDecode(text);
}

std::vector<std::int32_t> GameHelpers::NormalDecodeToInt(std::string_view text) {
    return TableHelper::NormalDecodeToInt(text, ';');
}

std::vector<std::int32_t> GameHelpers::NormalDecodeToInt(std::string_view text, char separator) {
    return TableHelper::NormalDecodeToInt(text, separator);
}

PlayerData& GameHelpers::playerData() {
    return GameGlobalData::instance().playerData();
}

GamePlayerInfo& GameHelpers::playerInfo() {
    // The player data fills the point when the game library loads.
    return *HelperHooks::PlayerInfo()();
}

float GameHelpers::time() {
    return Engine::Time::realTime();
}

// An absent or empty text becomes the id in digits, so a gap in the table is visible on screen.
// Where the result serves as a template, those digits hold no placeholder and the arguments drop
// out: Format over the text "20014" with 7 gives just 20014.
std::string GameHelpers::Language(int id) {
    const std::string* text = LanguageManager::instance().GetValueById(id);
    return text && !text->empty() ? *text : std::to_string(id);
}

// --- names ---

std::string GameHelpers::GetCareer(int careerType) {
    static const std::unordered_map<int, int> k{{1, 20011}, {2, 20012}, {3, 20013}};
    return LanguageOf(k, careerType);
}

std::string GameHelpers::GetOccupationString(int oc) const {
    // Unlike GetCareer, this table has a row for 0.
    static const std::unordered_map<int, int> k{{0, 1011230}, {1, 20011}, {2, 20012}, {3, 20013}};
    return LanguageOf(k, oc);
}

int GameHelpers::GetSexByCareer(int career) const {
    switch (career) {
        case 1:
        case 3:
            return 1;
        case 2:
            return 2;
        case 4:
            return 3;
        default:
            return 0;
    }
}

std::string GameHelpers::GetLevel(int level) {
    return Format(Language(20014), level);
}

// Three ranges share one number. 1 to 3 are turned into 60, 70 and 80 for the template, so 2 shows
// 70. 4 to 8 count again from 1, so 6 shows 3 followed by the language text. Anything else gives
// an empty text.
std::string GameHelpers::GetLevelString(int level) const {
    if (level == 0)
        return Language(1011550);
    if (level >= 1 && level <= 3)
        return Format(Language(60100), 50 + level * 10);
    if (level >= 4 && level <= 8)
        return std::to_string(level - 3) + Language(4200007);
    return {};
}

std::string GameHelpers::GetCamp(int campType) {
    switch (campType) {
        case 1:
            return "icon_fengmogu1";
        case 2:
            return "icon_bairimeng1";
        default:
            return {};
    }
}

std::string GameHelpers::GetPkStateString(int pk) const {
    // Stands in the order of PK_Model from 1 on, hence pk - 1; 4 takes the quanti sprite. 0 and
    // values above 6 give an empty name.
    static const char* const k[] = {"Ui_Main_zhandouType_heping",  "Ui_Main_zhandouType_duiwu",
                                    "Ui_Main_zhandouType_bangpai", "Ui_Main_zhandouType_quanti",
                                    "Ui_Main_zhandouType_shane",   "Ui_Main_zhandouType_gongsha"};
    return pk >= 1 && pk <= 6 ? k[pk - 1] : std::string{};
}

std::string GameHelpers::GetPkStatetext(int pk) const {
    static const std::unordered_map<int, int> k{{1, 1011090}, {2, 10002},   {3, 1010611},
                                                {4, 1010520}, {5, 1011091}, {6, 1011092}};
    return LanguageOf(k, pk);
}

std::string GameHelpers::GetNewAuctionTypeString(int type) const {
    static const std::unordered_map<int, int> k{
        {0, 301001001},   {1, 301001002},   {2, 301001003},   {3, 301001004},   {4, 301001005},
        {5, 301001006},   {6, 1011239},     {7, 1011519},     {201, 301002001}, {202, 301002002},
        {203, 301002003}, {204, 301002004}, {301, 301002005}, {302, 301002006}, {303, 301002007},
        {501, 301002008}, {502, 301002009}, {503, 301002010}, {601, 1010713},   {602, 1010714},
        {603, 1010715},   {604, 1010716},   {701, 1010659},   {702, 1010529}};
    return LanguageOf(k, type);
}

// These type numbers are not those of GetNewAuctionTypeString: 501 leads to 301001006 here and to
// 301002008 there, so a type must go to the function it was made for.
std::string GameHelpers::GetAuctionTypeString(int type) const {
    static const std::unordered_map<int, int> k{
        {0, 1011323},  {2, 300022},      {3, 300023},      {4, 300024},      {5, 30017},  {101, 300031},
        {102, 300033}, {103, 301001004}, {501, 301001006}, {502, 301002009}, {700, 30015}};
    return LanguageOf(k, type);
}

std::string GameHelpers::GetBeEquipCompouseTypeString(int type) const {
    static const std::unordered_map<int, int> k{
        {1, 1010731}, {101, 1010739}, {102, 1010740}, {103, 1010741}, {104, 1010742}};
    return LanguageOf(k, type);
}

std::string GameHelpers::GetTitleTypeString(int type) const {
    switch (type) {
        case 1:
            return "Btn_Biaoqian_Chengzhang";
        case 2:
            return "Btn_Biaoqian_Vip";
        default:
            return {};
    }
}

namespace {

// The sprite name of the frame, then three language ids. GetStoneTypeName picks between the first
// two ids, GetStoneAttributeByType uses the last.
struct StoneRow {
    const char* back;
    int typeName;
    int name;
    int attribute;
};

// Indexed by eItemStoneType 1 to 11.
constexpr StoneRow kStones[] = {
    {"fra_shengmingkuang", 1011286, 404015, 50001}, {"fra_wugongkuang", 1011190, 404021, 30001},
    {"fra_fagongkuang", 1011530, 404014, 30002},    {"fra_daogongkuang", 1011569, 404012, 30005},
    {"fra_wufangkuang", 1011191, 404013, 30003},    {"fra_fafangkuang", 1011531, 404016, 30004},
    {"fra_mingzhongkuang", 1010722, 404017, 30007}, {"fra_shanbikuang", 300002004, 404019, 30008},
    {"fra_baojikuang", 1010723, 404020, 30009},     {"fra_renxingkuang", 1011549, 404022, 30010},
    {"fra_jingyankuang", 80000005, 404018, 50003},
};

// Row i - 1 belongs to stone type i: Item_Stone_Type_Def is 5 and finds the fifth row. NONE,
// Length and values outside the enum give null, which the callers turn into an empty text. A new
// stone type needs its row in enum order and a higher upper bound.
const StoneRow* Stone(eItemStoneType type) {
    const int i = static_cast<int>(type);
    return i >= 1 && i <= 11 ? &kStones[i - 1] : nullptr;
}

}  // namespace

std::string GameHelpers::GetStoneBackNameByType(eItemStoneType type) const {
    // NONE is answered before the lookup, because Stone gives null for it and the frame would come
    // out empty.
    if (type == eItemStoneType::NONE)
        return "fra_weijiesuokuang";
    const StoneRow* row = Stone(type);
    return row ? row->back : std::string{};
}

std::string GameHelpers::GetStoneTypeName(eItemStoneType type, bool isTypeName) const {
    if (type == eItemStoneType::NONE)
        return "error";
    const StoneRow* row = Stone(type);
    return row ? Language(isTypeName ? row->typeName : row->name) : std::string{};
}

std::string GameHelpers::GetStoneAttributeByType(eItemStoneType type) const {
    if (type == eItemStoneType::NONE)
        return Language(1011213);
    const StoneRow* row = Stone(type);
    return row ? Language(row->attribute) : std::string{};
}

// The int overload gives the lower and upper bound of an attack one shared name: 6 and 7 both lead
// to 30001. That suits lines showing both bounds together, as CheckListAssemblyAttribute builds
// them. The overload below keeps them apart, so the argument's type decides which name is shown.
std::string GameHelpers::GetAttributeStringByType(int type) const {
    static const std::unordered_map<int, int> k{
        {2, 50001},  {3, 50002},    {6, 30001},    {7, 30001},   {8, 30002},  {9, 30002},  {10, 30005},
        {11, 30005}, {12, 30003},   {13, 30004},   {14, 30007},  {15, 30008}, {16, 30011}, {17, 30006},
        {19, 50003}, {20, 50004},   {21, 50005},   {22, 50006},  {26, 30009}, {27, 50007}, {28, 30010},
        {29, 30012}, {36, 1010733}, {37, 1013277}, {38, 1013278}};
    return LanguageOf(k, type);
}

std::string GameHelpers::GetAttributeStringByType(eAttributeType type) const {
    static const std::unordered_map<int, int> k{
        {2, 50001},    {3, 50002},    {6, 1011188}, {7, 1011189}, {8, 1011368}, {9, 1011369},
        {10, 1011567}, {11, 1011568}, {12, 30003},  {13, 30004},  {14, 30007},  {15, 30008},
        {16, 30011},   {17, 30006},   {19, 50003},  {20, 50004},  {21, 50005},  {22, 50006},
        {26, 30009},   {27, 50007},   {28, 30010},  {29, 30012}};
    const int value = static_cast<int>(type);
    // Left out on purpose before the table is searched, so that this value does not reach the log
    // line for unknown types.
    if (value == static_cast<int>(eAttributeType::Lucky_Value))
        return {};
    if (!k.contains(value)) {
        if (DebugHelper::m_debug)
            DebugHelper::Log(DebugTypeEnum::UI, "未找到对应属性类型字符串：" + std::to_string(value));
        return {};
    }
    return LanguageOf(k, value);
}

std::string GameHelpers::GetBuffTypeStr(eBuffType type) {
    static const std::unordered_map<int, int> k{
        {5, 30003}, {6, 30004}, {20, 30001}, {21, 30002}, {22, 30005}};
    return LanguageOf(k, static_cast<int>(type));
}

std::string GameHelpers::GetNumChinese(int number) {
    static const int k[] = {1013263, 1013264, 1011306, 1011240, 1011195,
                            1011394, 1011340, 1011627, 1011428, 1013265};
    return number >= 1 && number <= 10 ? Language(k[number - 1]) : std::string{};
}

// Dividing by 100 in whole numbers first cuts the last two digits instead of rounding: 19999
// becomes 199 and reads 1.99万, not 2万. FloatText drops trailing zeros, so 20000 reads 2万. Negative
// numbers fall under the first test and stay plain digits.
std::string GameHelpers::ShowNumWithUnit(std::int64_t n) const {
    if (n < 10000)
        return std::to_string(n);
    return FloatText(static_cast<float>(n / 100) / 100.0f) + "万";
}

// A level without a row is shown as its number. When the row's text has two parts or more, the
// first two are joined and showLv plays no role; it only decides whether a single part is set into
// the language template.
std::string GameHelpers::GetTransmigrationLevel(int Lv, bool showLv) const {
    const PlayerExpDef* row = PlayerExpDefManagerInstance::instance().GetDataByID(Lv);
    if (!row)
        return std::to_string(Lv);
    const std::vector<std::string> parts = NormalDecode(row->m_level);
    if (parts.size() >= 2)
        return parts[0] + parts[1];
    return showLv ? Format(Language(10035), parts[0]) : parts[0];
}

// A number as second argument picks this overload and a bool the one above, so passing 1 for true
// changes the meaning.
std::string GameHelpers::GetTransmigrationLevel(int Lv, int zsLv) const {
    if (zsLv < 1)
        return std::to_string(Lv);
    return Format("{0}{1}{2}", zsLv, Language(4200007), Lv);
}

// The keys 6, 8 and 10 are lower bounds, each with its upper bound at the next key. Both go into
// one line, and a bound that is not in the map counts as 0. For other types the result is false
// and text stays untouched.
bool GameHelpers::CheckListAssemblyAttribute(int type, const std::map<int, int>& attributes,
                                             std::string& text) const {
    if (type != 6 && type != 8 && type != 10)
        return false;
    const auto valueOf = [&](int key) {
        const auto it = attributes.find(key);
        return it == attributes.end() ? 0 : it->second;
    };
    text = Format(Language(302102014), GetAttributeStringByType(type), valueOf(type), valueOf(type + 1));
    return true;
}

void GameHelpers::GetAnalysisBaseAttribute(const std::map<int, int>& attributes,
                                           std::vector<std::string>& lines) const {
    // The map is walked by rising key, which sets the order of the lines. With {6: 10, 7: 20, 12:
    // 5} key 6 gives one line holding 10 and 20, key 7 gives none because it is already in that
    // line, and key 12 gives a line of its own.
    for (const auto& [key, value] : attributes) {
        std::string line;
        if (CheckListAssemblyAttribute(key, attributes, line))
            lines.push_back(std::move(line));
        else if (key != 7 && key != 9 && key != 11)
            lines.push_back(Format(Language(302102013), GetAttributeStringByType(key), value));
    }
}

// --- quality colours ---

std::string GameHelpers::GetStringByQuality(std::string_view text, int quality) const {
    static const char* const k[] = {"[E2E2E2]", "[09E127]", "[0F89E8]", "[B845E3]", "[E8DB0F]", "[FF0000]"};
    // The text goes in as an argument and not as part of the template, so braces in a name are
    // left alone. A quality outside 1 to 6 takes the fallback colour.
    return Format("{0}{1}{2}", InRange(quality) ? k[quality - 1] : "[F4A460]", text, "[-]");
}

std::string GameHelpers::GetStringByQuality(int quality) const {
    static const int k[] = {1011687, 1011703, 1011702, 1011693, 1011677};
    return quality >= 1 && quality <= 5 ? Language(k[quality - 1]) : "[F4A460]错误色[-]";
}

// The result is itself a template for Format, with {0} where the coloured text goes.
std::string GameHelpers::GetColorFormatByQuality(int quality) {
    static const char* const k[] = {"[e2e2e2]{0}[-]", "[09e127]{0}[-]", "[0f89e8]{0}[-]",
                                    "[b845e3]{0}[-]", "[E8DB0F]{0}[-]", "[FF0000]{0}[-]"};
    return InRange(quality) ? k[quality - 1] : "[F4A460]{0}[-]";
}

// Gives the opening tag only; the caller adds the text and the closing [-]. The shades are not
// those of GetStringByQuality: quality 2 is 00d12c here and 09E127 there.
std::string GameHelpers::GetQualityColor(int quality) {
    static const char* const k[] = {"[E2E2E2]", "[00d12c]", "[0070ee]", "[b600eb]", "[ff9c00]", "[ff0000]"};
    if (InRange(quality))
        return k[quality - 1];
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI,
                              "品质为：" + std::to_string(quality) + "配置错误，默认给白色");
    return "[E2E2E2]";
}

std::string GameHelpers::GetQualityIconName(int quality) const {
    if (InRange(quality))
        return "ui_common_equip_quality_0" + std::to_string(quality);
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::UI, "品质颜色配错了! " + std::to_string(quality));
    return "ui_common_equip_quality_06";
}

// --- frame and portrait sprites ---

std::string GameHelpers::GetStrengthBgSpriteByLevel(int g) {
    return g < 1 ? "ui_common_attr_bk_04" : "ui_common_godcast_" + std::to_string(g);
}

std::string GameHelpers::GetStrengthBgSprite(const Item& item) {
    // The strong level only decides whether there is a frame at all; which frame is taken depends
    // on the god cast level. An item with strong level 3 and god cast level 0 therefore gets
    // ui_common_attr_bk_04.
    if (StrictInt32(HelperHooks::StrongLevelOf()(item)) < 1)
        return {};
    return GetStrengthBgSpriteByLevel(HelperHooks::FactsOf()(item).godCastLevel);
}

std::string GameHelpers::GetStrengthBgSprite(int iTid) {
    if (iTid <= 0)
        return {};
    // An id without a row gives an empty sprite name, as does an id below 1.
    const Strength_costDef* row = Strength_costDefManagerInstance::instance().GetDataByID(iTid);
    return row ? row->m_color : std::string{};
}

// The row id is the three numbers written one after the other, not a sum: quality 3, use level 40
// and strong level 7 give 3407.
std::string GameHelpers::GetStrengthBgSprite(int iQuality, int iUseLevel, int iStrongLevel) {
    return GetStrengthBgSprite(StrictInt32(Format("{0}{1}{2}", iQuality, iUseLevel, iStrongLevel)));
}

std::string GameHelpers::CarrerSprite(int career, int iSex) {
    static const char* const k[] = {"Ui_Tx_zhanshi", "Ui_Tx_fashi", "Ui_Tx_daoshi"};
    if (career < 1 || career > 3)
        return {};
    return std::string(k[career - 1]) + (iSex == 0 ? "_nv_small" : "_nan_small");
}

std::string GameHelpers::GetCareer(Career_Type careerType, Sex_Type sexType, bool bIsSmall) {
    static const char* const k[] = {"Ui_Tx_zhanshi", "Ui_Tx_fashi", "Ui_Tx_daoshi"};
    const int c = static_cast<int>(careerType);
    // A record whose career is not known yet (0) has no portrait, not the bare "_nv_small".
    if (c < 1 || c > 3)
        return {};
    // A sex that is neither male nor female adds no suffix, so a small Warrior portrait with
    // NoneSex is Ui_Tx_zhanshi_small. CarrerSprite differs: there every sex but 0 counts as _nan.
    const std::string suffix = sexType == Sex_Type::Male ? "_nan" : sexType == Sex_Type::Female ? "_nv" : "";
    return Format(bIsSmall ? "{0}{1}_small" : "{0}{1}", k[c - 1], suffix);
}

std::string GameHelpers::SpriteName(int id) {
    const SpriteDef* row = SpriteDefManagerInstance::instance().GetDataByID(id);
    return row ? row->m_spriteName : std::string{};
}

// --- server time ---

std::int64_t GameHelpers::serverTime() {
    // The clock counts milliseconds, while the end times compared with this are whole seconds.
    return ServerClock::Now() / 1000;
}

DateTime GameHelpers::DTServerTime() {
    return instance().s19700101.AddMilliseconds(ServerClock::Now());
}

// ConvertDateTimeInt is the way back: both count from the same local epoch, so the two must keep
// using it together.
DateTime GameHelpers::GetDateTime(std::int32_t seconds) {
    return TimeUtility::LocalEpoch().AddSeconds(seconds);
}

DateTime GameHelpers::GetTimeFromSeconds(std::int32_t seconds) {
    // Widened before the multiplication, since a present-day second count times 1000 does not fit
    // in 32 bits.
    return TimeUtility::UtcToLocal(std::int64_t{seconds} * 1000);
}

DateTime GameHelpers::GetServerOpenDT() {
    return GetDateTime(HelperHooks::OpenServerTime()());
}

std::int32_t GameHelpers::ConvertDateTimeInt(const DateTime& time) {
    return static_cast<std::int32_t>((time.milliseconds() - TimeUtility::LocalEpoch().milliseconds()) / 1000);
}

std::int32_t GameHelpers::GetLinuxTimeStamp() {
    return ConvertDateTimeInt(TimeUtility::Now());
}

// Moves by the difference of the day numbers: from day 3, asking for 5 goes two days ahead and
// asking for 1 goes two days back.
DateTime GameHelpers::GetWeekDay(const DateTime& time, int weekDay) {
    return time.AddDays(weekDay - time.DayOfWeek());
}

std::int32_t GameHelpers::GetServerOpenDays() {
    // Both moments are counted from the local epoch, so it drops out of the difference and only
    // the time since the opening is left. The opening day itself is day 0.
    return static_cast<std::int32_t>(WholeDays(DTServerTime().milliseconds() -
                                               GetDateTime(HelperHooks::OpenServerTime()()).milliseconds()));
}

std::int32_t GameHelpers::GetServerMergeDays() {
    return static_cast<std::int32_t>(WholeDays(DTServerTime().milliseconds() -
                                               GetDateTime(HelperHooks::MergeServerTime()()).milliseconds()));
}

// The text reads "merges,day", and whatever follows a second comma is ignored. With 0 merges the
// day counts from the server's opening, otherwise from its merge: "0,3" opens on the third day
// after opening, "1,5" on the fifth day after a merge.
bool GameHelpers::CheckSystemisOpen(std::string_view formatStr) {
    const std::size_t comma = formatStr.find(',');
    const std::int32_t merges = StrictInt32(formatStr.substr(0, comma));
    std::int32_t days = 0;
    if (merges != 0) {
        // Too few merges settle the answer at once, before the day is read.
        if (HelperHooks::MergeServerTimes()() < merges)
            return false;
        days = GetServerMergeDays();
    } else {
        days = GetServerOpenDays();
    }
    if (comma == std::string_view::npos)
        throw std::invalid_argument("no day in \"" + std::string(formatStr) + "\"");
    const std::string_view rest = formatStr.substr(comma + 1);
    // The day counts start at 0 and the table's days at 1, hence the + 1: "0,3" holds from two
    // whole days on.
    return days + 1 >= StrictInt32(rest.substr(0, rest.find(',')));
}

// Takes seconds and peels off the larger units in turn: 93784 is 1 day, 2 hours, 3 minutes and 4
// seconds. Under a day another template is used, with three arguments instead of four, so the
// placeholder numbers of the two texts do not match. The callers here pass no negative value.
std::string GameHelpers::CountdownText(std::int64_t d) {
    const std::int64_t days = d / 86400;
    std::int64_t r = d % 86400;
    const std::int64_t hours = r / 3600;
    r %= 3600;
    const std::int64_t minutes = r / 60;
    const std::int64_t seconds = r % 60;
    if (days == 0)
        return Format(Language(730006), hours, minutes, seconds);
    return Format(Language(730005), days, hours, minutes, seconds);
}

std::string GameHelpers::countdown(std::int64_t endTime) {
    const std::int64_t now = serverTime();
    // An end that falls on the current second already counts as over.
    if (endTime <= now)
        return Language(100501004);
    return CountdownText(endTime - now);
}

namespace {

// Local midnight of a base second count plus whole days and seconds, less the server's date.
std::string DayCountdown(std::int32_t baseSeconds, std::int64_t days, std::int64_t seconds) {
    const DateTime base = GameHelpers::GetDateTime(baseSeconds);
    // Taking off the base's time of day leads to its midnight. For a base at 20:30:15 that is
    // 73815 seconds, so with days 3 the end is midnight three days after the base day, whatever
    // the hour of the opening was.
    const DateTime end =
        base.AddSeconds(days * 86400 - base.Hour() * 3600 - base.Minute() * 60 - base.Second() + seconds);
    const std::int64_t leftMs = end.milliseconds() - GameHelpers::DTServerTime().milliseconds();
    // Compared in milliseconds: with less than a second left the text is still a countdown,
    // showing zeros.
    if (leftMs < 0)
        return GameHelpers::Language(100501004);
    return GameHelpers::CountdownText(leftMs / 1000);
}

// A merge time of 0 stands for no merge, and then the opening time is the base even when the merge
// was asked for.
std::int32_t BaseDay(bool useMerge) {
    const std::int32_t merged = HelperHooks::MergeServerTime()();
    return useMerge && merged != 0 ? merged : HelperHooks::OpenServerTime()();
}

}  // namespace

std::string GameHelpers::GetCountDownByDayServer(int needDay, bool onlyOpenServer) {
    // The flag is turned round, because BaseDay asks whether the merge may be used.
    return DayCountdown(BaseDay(!onlyOpenServer), needDay, 0);
}

std::string GameHelpers::GetCountDownByAllSecondsServer(int weekday, std::int64_t weekseconds,
                                                        bool isMerger) {
    // Here the seconds are added after midnight, so 36000 moves the end to ten in the morning of
    // that day.
    return DayCountdown(BaseDay(isMerger), weekday, weekseconds);
}

std::string GameHelpers::ShowTimeDes(std::int32_t t) {
    // The division is done in whole numbers before the conversion, so h has no fraction and
    // FloatText prints it as a plain count.
    const float h = static_cast<float>(t / 3600);
    const std::int32_t r = t % 3600;
    const std::int32_t m = r / 60;
    const std::int32_t s = r % 60;
    if (h >= 1)
        return FloatText(h) + Language(1011176) + std::to_string(m) + Language(1011525) + std::to_string(s) +
               Language(1011377);
    // From a whole minute on the minutes are said: 90 s reads 1分30秒, not its 30 seconds.
    if (r >= 60)
        return std::to_string(m) + Language(1011525) + std::to_string(s) + Language(1011377);
    return std::to_string(r) + Language(1011377);
}

// 3725 seconds read 01:02:05 when isNormal is set and 1:2:5 otherwise. Without it the leading
// units are dropped and nothing is padded: 125 reads 2:5 and 45 reads 45s.
std::string GameHelpers::ShowNormalTimeDes(std::int32_t t, bool isNormal) {
    const float h = static_cast<float>(t / 3600);
    const std::int32_t r = t % 3600;
    const std::int32_t m = r / 60;
    const std::int32_t s = r % 60;
    if (isNormal)
        return PaddedText(static_cast<std::int64_t>(h), 2) + ":" + PaddedText(m, 2) + ":" + PaddedText(s, 2);
    if (h >= 1)
        return FloatText(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
    if (r >= 60)
        return std::to_string(m) + ":" + std::to_string(s);
    return std::to_string(r) + "s";
}

// Seconds are not shown. Under an hour the minutes are cut down, and everything below 120 seconds,
// 0 included, reads as one minute.
std::string GameHelpers::TimeShow(std::int32_t t) {
    const float h = static_cast<float>(t / 3600);
    const std::int32_t r = t % 3600;
    const std::int32_t m = r / 60;
    if (h >= 1)
        return FloatText(h) + Language(1011176) + std::to_string(m) + Language(1011525);
    if (r >= 120)
        return std::to_string(m) + Language(1011525);
    return "1" + Language(1011525);
}

// Shows only the largest unit that fits, rounded up so that time left is not understated: 90000
// seconds read 2 days, 5400 read 2 hours and 30 read 1 minute. Just under a day, 86399 seconds
// read 24 hours. A time already past reads 0 in the minute text.
std::string GameHelpers::ExpireTime(std::int64_t time) {
    const std::int64_t d = time - serverTime();
    const auto up = [&](float unit) {
        return static_cast<std::int64_t>(std::ceil(static_cast<float>(d) / unit));
    };
    if (d >= 86400)
        return Format(Language(80039), up(86400.0f));
    if (d >= 3600)
        return Format(Language(80038), up(3600.0f));
    if (d > 0)
        return Format(Language(80037), up(60.0f));
    return Format(Language(80037), 0);
}

// --- maths, digests and files ---

bool GameHelpers::EqualDouble(double a, double b) {
    // The plain comparison comes first for the sake of equal infinities, whose difference is not a
    // number and would fail the second test.
    return a == b || std::fabs(static_cast<float>(a - b)) < DOUBLE_DELTA;
}

bool GameHelpers::GreaterThan(double a, double b) {
    // Values closer than the tolerance count as equal, so a hair above is not greater.
    return a > b && !EqualDouble(a, b);
}

// Measures from the x axis towards z, in radians from 0 to a full turn. Angle does not tell the
// two sides of the axis apart, so the sign of z decides: {0, -1} measures 90 degrees and becomes
// 270. A z below 0 by less than the tolerance stays with the small angle and does not jump to
// nearly 360 degrees.
float GameHelpers::GetRadian(float x, float z) {
    constexpr float pi = 3.1415927f;
    const float theta = Engine::Vector3::Angle({x, 0, z}, Engine::Vector3::Right());
    if (GreaterThan(0, z))
        return (360.0f - theta) * pi / 180.0f;
    return theta * pi / 180.0f;
}

Engine::Quaternion GameHelpers::GetQuaternion(float r) {
    constexpr float pi = 3.1415927f;
    // Brings an angle from GetRadian into the half turn on either side of 0; one subtraction is
    // enough for values up to a full turn. Three quarters of a turn become minus one quarter.
    if (r > pi)
        r -= 2 * pi;
    // The minus is needed because a positive turn about the up axis carries x towards negative z,
    // while GetRadian counts towards positive z.
    return Engine::Quaternion::AngleAxis(-r * 180.0f / pi, Engine::Vector3::Up());
}

Engine::Vector3 GameHelpers::GetDir(float r) {
    return GetQuaternion(r) * Engine::Vector3::Right();
}

// The angle is in degrees, and a positive one turns clockwise when y points up: {1, 0} about the
// origin by 90 lands on {0, -1}. Both results are built from the unchanged p, so neither line may
// write back into it.
Engine::Vector2 GameHelpers::RotatePoint(Engine::Vector2 c, float angle, Engine::Vector2 p) {
    const float a = angle * 3.1415927f / 180.0f;
    const float x = c.x + (p.x - c.x) * std::cos(a) + (p.y - c.y) * std::sin(a);
    const float y = c.y + (p.y - c.y) * std::cos(a) - (p.x - c.x) * std::sin(a);
    return {x, y};
}

std::string GameHelpers::GetMD5(std::string_view myString) {
    return Engine::Codecs::Md5Hex(myString);
}

// Type 1 lists folders and type 2 everything that is not a folder. Only this one level is read.
std::vector<std::string> GameHelpers::GetSubNames(std::string_view path, int type) {
    if (path.starts_with("file://"))
        path.remove_prefix(7);
    std::vector<std::string> names;
    const std::filesystem::path dir{std::string(path)};
    const auto entries = Engine::PersistentFiles::ListAt(dir);
    // A folder that cannot be listed gives an empty result, and a log line when error logging is
    // on, so a caller cannot tell it from an empty folder by the result alone.
    if (!entries) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::PathLog, "Not found this path: " + std::string(path));
        return names;
    }
    // Tested after the listing, so a wrong path is logged even for an unknown type.
    if (type != 1 && type != 2)
        return names;
    using Kind = Engine::PersistentFiles::EntryKind;
    for (const auto& entry : *entries) {
        if ((type == 1) != (entry.kind == Kind::Folder))
            continue;
        std::string name = (dir / entry.name).string();
        if (name.ends_with(".meta"))
            continue;
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> GameHelpers::GetSubDirectorys(std::string_view path) {
    return GetSubNames(path, 1);
}

std::vector<std::string> GameHelpers::GetSubFiles(std::string_view path) {
    return GetSubNames(path, 2);
}

bool GameHelpers::HasParameter(const MeshControllerBase* meshControl, std::string_view paraName) {
    // Without a mesh controller the hook is not called at all; a controller without an animator
    // simply has no parameters.
    const Engine::Animator* animator = meshControl ? HelperHooks::AnimatorOf()(meshControl) : nullptr;
    if (!animator)
        return false;
    const auto& parameters = animator->parameters();
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const Engine::Animator::Parameter& p) { return p.name == paraName; });
}

void GameHelpers::SetQualitySettingLevel(int level) {
    Engine::Device& device = Engine::Device::Instance();
    // A level already in force is not set a second time.
    if (device.QualityLevel() != level)
        device.SetQualityLevel(level);
}

/*
 * Drives the LocallySaveFile singleton against an in-memory preference store and checks what
 * survives a save and a restart. Many cases write raw keys through prefs(), call Load, then
 * compare the accessors, the stored text and the log with what is expected. Restart throws away
 * uncommitted changes first, so a value read after it must have been saved. The singleton, the
 * DebugHelper flags, the log and the pinned clock are process-wide state, so a case sets what it
 * needs before the Load it examines. Later cases cover damaged, outdated and unreadable stores,
 * where the point is how little gets lost and how little the log reveals.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SaveFileTestSupport.h"
#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "core/states/GameStateMachine.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/TimeUtility.h"
#include "login/ChoiceRoleData.h"
#include "platform/PersistentFiles.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/player/Wing.h"
#include "world/units/CharacterBase.h"
#include "world/units/PlayerManager.h"

namespace {

LocallySaveFile& SaveFile() {
    return LocallySaveFile::instance();
}

// What the next start sees: unsaved changes gone, a new singleton loading from the store.
void Restart(Engine::MemoryPrefs& prefs) {
    // The discard also drops raw keys that a case seeded with SetString but never committed. Cases
    // that seed and then restart therefore call prefs().Save() or SaveFile().Save() beforehand. It
    // has to come before the Load, or the new instance would read values that no save had
    // committed.
    prefs.DiscardUnsaved();
    SaveFile().Destroy();
    SaveFile().Load();
}

// Builds a minimal account record in which booleans and numbers are stored as strings. The account
// name is pasted in without JSON escaping, so it must hold no quote or backslash. The extra text
// lands just before the closing brace and must therefore begin with a comma. Sound effects are
// "False" here, the opposite of the default, so PlayMusicFX() tells whether the record was really
// read.
std::string AccountRecord(const std::string& account, const std::string& extra = "") {
    return R"({"m_sfxOnOff":"False","m_soundOnOff":"True","m_account":")" + account +
           R"(","m_password":"","m_qualityLevel":"2","m_screenNumLevel":"1","m_hpDrugId":"0",)"
           R"("m_mpDrugId":"0","m_pushOnOff":"True")" +
           extra + "}";
}

// A stand-in of the world state: only its kind matters to the save.
class InWorld : public GameState {
public:
    // Save stamps the client time and the last role only while the game is in Game_Play, so the
    // state needs this kind and no behaviour of its own.
    InWorld() : GameState(GameStateEnum::Game_Play) {}
    void Enter(GameStateData&) override {}
    void Update(GameStateData&) override {}
    void Release(GameStateData&) override {}
};

// Cases that seed raw keys call this first. A store with neither a version nor saved accounts
// counts as a first start and is cleared by Load, which would wipe the seeds before they could be
// read.
void SeedCurrentVersion(Engine::MemoryPrefs& prefs) {
    prefs.SetString("m_Version", "090");
}

}  // namespace

// Several values are picked to differ from their defaults: music off, wing off, agreement false,
// resource version "7" instead of "4", skill 0 instead of 1. A member that was dropped on the way
// to the store would come back as its default and fail.
TEST_F(SaveFileTest, RoundTrip_EverySavedValueReadsBackAfterRestart) {
    SaveFile().Load();
    // GetAcc adds the account when it is missing and makes it the current one. Until then m_data
    // is null on a fresh store, so this has to precede the direct access to m_data below.
    AccountData& acc = SaveFile().GetAcc("hero");
    acc.m_account = "hero";
    SaveFile().set_PlayMusic(false);
    SaveFile().set_screenNumLevel(1);
    SaveFile().set_ShowWing(false);
    SaveFile().set_EquBlueResolution(true);
    SaveFile().set_AutoBuySunPotion(true);
    // Larger than a 32-bit integer can hold (4294967295), so an id narrowed anywhere between the
    // setter and the stored text would come back changed.
    SaveFile().m_data->m_hpDrugId = 1234567890123;
    SaveFile().m_bAgreement = false;
    SaveFile().set_ResourceVersion("7");
    SaveFile().set_DownloadResourceVersion("8");
    SaveFile().set_DownloadFinishResourceList({"a.pak", "b.pak"});
    // GetTime adds the entry on first use and gives access to the stored object itself, so the
    // assignment changes what Save will write.
    SaveFile().GetTime("9007199254740993").m_roleLoginTime = DateTime::FromParts(2026, 3, 4, 5, 6, 7);
    SaveFile().SetAutoSkill("110305", 0);
    SaveFile().Save();

    Restart(prefs());

    ASSERT_NE(SaveFile().m_data, nullptr);
    EXPECT_EQ(SaveFile().account(), "hero");
    EXPECT_FALSE(SaveFile().PlayMusic());
    EXPECT_TRUE(SaveFile().PlayMusicFX());
    EXPECT_EQ(SaveFile().screenNumLevel(), 1);
    EXPECT_FALSE(SaveFile().ShowWing());
    EXPECT_TRUE(SaveFile().EquBlueResolution());
    EXPECT_TRUE(SaveFile().AutoBuySunPotion());
    EXPECT_EQ(SaveFile().m_data->m_hpDrugId, 1234567890123);
    EXPECT_FALSE(SaveFile().m_bAgreement);
    EXPECT_EQ(SaveFile().ResourceVersion(), "7");
    EXPECT_EQ(SaveFile().DownloadResourceVersion(), "8");
    EXPECT_EQ(SaveFile().DownloadFinishResourceList(), (std::vector<std::string>{"a.pak", "b.pak"}));
    // Asked before GetTime, because GetTime would quietly add a missing entry and hide the loss of
    // the role.
    ASSERT_TRUE(SaveFile().m_roleList.contains("9007199254740993"));
    EXPECT_EQ(SaveFile().GetTime("9007199254740993").m_roleLoginTime,
              DateTime::FromParts(2026, 3, 4, 5, 6, 7));
    EXPECT_EQ(SaveFile().AutoSkills("110305"), 0);
    EXPECT_EQ(SaveFile().Version(), "090");
    // The wing switch keeps its historic member name.
    const auto record = nlohmann::ordered_json::parse(prefs().GetString(LocallySaveFile::AccountKey("hero")));
    EXPECT_EQ(record.at("m_bCampKill"), "False");
    // ordered_json keeps members in the order they were written. Plain nlohmann::json sorts them
    // by key, which would put m_bCampKill ahead of m_sfxOnOff and make this check of the written
    // order meaningless.
    EXPECT_EQ(record.begin().key(), "m_sfxOnOff");
}

TEST_F(SaveFileTest, FirstStart_DefaultsAndOnlyTheLoginAddressInTheStore) {
    SaveFile().Load();
    EXPECT_EQ(SaveFile().ResourceVersion(), "4");
    EXPECT_TRUE(SaveFile().m_bAgreement);
    EXPECT_EQ(SaveFile().LastPlayerId(), 0);
    EXPECT_EQ(SaveFile().ClientTime(), DateTime::MinValue());
    EXPECT_EQ(SaveFile().m_data, nullptr);
    EXPECT_TRUE(SaveFile().DownloadFinishResourceList().empty());
    EXPECT_TRUE(prefs().Has("m_LastLoginUrl"));
    // Load leaves the version in memory only; the key reaches the store with a Save. A run that
    // ends before its first save is thus seen as a first start again.
    EXPECT_FALSE(prefs().Has("m_Version"));
    // Without an account: music and sound on, every other switch off.
    EXPECT_TRUE(SaveFile().PlayMusic());
    EXPECT_TRUE(SaveFile().PlayMusicFX());
    EXPECT_FALSE(SaveFile().ShowWing());
    EXPECT_FALSE(SaveFile().DrugPickup());
    // The result is an optional: no account at all is a different answer from an account with an
    // empty name.
    EXPECT_FALSE(SaveFile().account().has_value());
    EXPECT_EQ(SaveFile().screenNumLevel(), 0);
}

// Every round rebuilds the store, plants one unrelated key and one client file, and loads. Both
// share the same fate: kept for "090" and for an empty version, removed for "089" and for a
// missing key. The missing key only means a first start because no account record is present here;
// beside saved accounts it is treated as damage.
TEST_F(SaveFileTest, VersionGate_OnlyTheBuildsVersionKeepsTheStore) {
    struct Case {
        const char* stored;  // nullptr: no version key at all
        bool kept;
    };
    // An empty version is damage, not age: the store is kept.
    const Case cases[] = {{nullptr, false}, {"", true}, {"089", false}, {"090", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        prefs().DeleteAll();
        if (c.stored)
            prefs().SetString("m_Version", c.stored);
        prefs().SetString("endFTUE", "1");
        ASSERT_TRUE(Engine::PersistentFiles::WriteText("old.bytes", "x"));
        // Written through the test world and not through PersistentFiles, so it is not one of the
        // files the client has recorded as its own.
        m_world.WriteData("Sub/keep.bytes", "y");
        SaveFile().Destroy();
        SaveFile().Load();
        EXPECT_EQ(prefs().Has("endFTUE"), c.kept);
        EXPECT_EQ(Engine::PersistentFiles::FileExists("old.bytes"), c.kept);
        // Sub-folders are never touched.
        EXPECT_TRUE(Engine::PersistentFiles::FileExists("Sub/keep.bytes"));
        // Whatever was stored, the loaded instance reports the build's own version.
        EXPECT_EQ(SaveFile().Version(), "090");
    }
}

// Covers both kinds of damage for accounts: "b" is valid JSON that lacks members, "d" is not JSON
// at all. Each is moved to a key of its own instead of being deleted, so its bytes remain
// available.
TEST_F(SaveFileTest, BadAccountRecord_OnlyThatRecordIsSkipped_ADamagedOneSetAsideAndNamed) {
    DebugHelper::m_debugError = true;
    SeedCurrentVersion(prefs());
    // The list names "a" and "b" twice. Names are taken once, in order of first appearance, so
    // after the two damaged ones drop out the result is a, c and not a, c, a.
    prefs().SetString("accList", "a;b;c;d;a;b");
    prefs().SetString(LocallySaveFile::AccountKey("a"), AccountRecord("a"));
    prefs().SetString(LocallySaveFile::AccountKey("b"),
                      R"({"m_sfxOnOff":"True"})");  // required members missing
    prefs().SetString(LocallySaveFile::AccountKey("c"), AccountRecord("c"));
    prefs().SetString(LocallySaveFile::AccountKey("d"), "{not json");
    // Selects "c", which stands after the damaged "b" in the list. It can only become the current
    // account if loading went on past the bad record.
    prefs().SetString("SystemData", R"({"m_resvec":0,"m_seleteAcc":"c"})");
    prefs().SetString("playerIDList", "1;2;3");
    prefs().SetString(LocallySaveFile::RoleKey("1"), R"({"m_roleLoginTime":"01/02/2026 03:04:05"})");
    prefs().SetString(LocallySaveFile::RoleKey("2"), R"({"m_roleLoginTime":"yesterday"})");
    prefs().SetString(LocallySaveFile::RoleKey("3"), R"({"m_roleLoginTime":"01/03/2026 03:04:05"})");
    prefs().SetString("skillList", "10;11;12");
    prefs().SetString(LocallySaveFile::SkillKey("10"), "1");
    prefs().SetString(LocallySaveFile::SkillKey("11"), "one");
    prefs().SetString(LocallySaveFile::SkillKey("12"), "0");
    prefs().Save();

    // One damaged record costs only itself: the accounts, roles and skills around it still load.
    SaveFile().Load();
    EXPECT_EQ(SaveFile().GetNameList(), (std::vector<std::string>{"a", "c"}));
    ASSERT_NE(SaveFile().m_data, nullptr);
    EXPECT_EQ(SaveFile().account(), "c");
    EXPECT_TRUE(SaveFile().m_roleList.contains("1"));
    EXPECT_FALSE(SaveFile().m_roleList.contains("2"));
    EXPECT_TRUE(SaveFile().m_roleList.contains("3"));
    EXPECT_EQ(SaveFile().AutoSkills("12"), 0);
    // Checked in the map and not through AutoSkills, because a skill without an entry also answers
    // 1. The value alone would not show that the stored "1" was loaded.
    EXPECT_TRUE(SaveFile().m_autoSkills.contains("10"));
    EXPECT_FALSE(SaveFile().m_autoSkills.contains("11"));
    EXPECT_TRUE(Engine::Log::Contains("init save data error ,error is  "));
    EXPECT_TRUE(Engine::Log::Contains("init login time saved data error ,error is  "));

    // The damaged records are set aside at once, their bytes kept under a key of their own, and
    // named once for the login window; the list no longer names them.
    EXPECT_EQ(SaveFile().TakeDamagedAccounts(), (std::vector<std::string>{"b", "d"}));
    // Taking the names empties the list, so the login window can ask on every visit and still tell
    // the player once.
    EXPECT_TRUE(SaveFile().TakeDamagedAccounts().empty());
    EXPECT_TRUE(
        Engine::Log::Contains("it was set aside as \"" + LocallySaveFile::DamagedAccountKey("d") + "\""));
    for (const char* name : {"b", "d"})
        EXPECT_FALSE(prefs().Has(LocallySaveFile::AccountKey(name))) << name;
    EXPECT_EQ(prefs().GetString(LocallySaveFile::DamagedAccountKey("b")), R"({"m_sfxOnOff":"True"})");
    EXPECT_EQ(prefs().GetString(LocallySaveFile::DamagedAccountKey("d")), "{not json");
    // The second load must find nothing left to report: the damaged records no longer sit under
    // their account keys, and the saved list has only the good names.
    SaveFile().Save();
    Restart(prefs());
    EXPECT_EQ(SaveFile().GetNameList(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(LocallySaveFile::SplitList(prefs().GetString("accList")), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(SaveFile().TakeDamagedAccounts().empty()) << "set aside once";

    // Using such an account again replaces its record with a fresh one.
    SaveFile().GetAcc("b").m_account = "b";
    SaveFile().Save();
    Restart(prefs());
    EXPECT_EQ(SaveFile().GetNameList(), (std::vector<std::string>{"a", "c", "b"}));
}

// The account list deleted or cut short: the records it no longer names are still the remembered
// accounts, and the next save lists them again.
TEST_F(SaveFileTest, LostOrCutAccountList_EveryStoredAccountStaysRemembered) {
    DebugHelper::m_debugError = true;
    // The third entry is a marker for this loop and never reaches the store; it means that the
    // accList key is left out entirely. In all three rounds "a" is unlisted, so the same log line
    // can be expected each time.
    for (const char* list : {"", "b", "deleted"}) {
        SCOPED_TRACE(list);
        prefs().DeleteAll();
        SeedCurrentVersion(prefs());
        for (const char* name : {"a", "b"})
            prefs().SetString(LocallySaveFile::AccountKey(name), AccountRecord(name));
        if (std::string(list) != "deleted")
            prefs().SetString("accList", list);
        prefs().SetString("SystemData", R"({"m_resvec":0,"m_seleteAcc":"b"})");
        prefs().Save();
        // Empties the log so that a line from the previous round cannot satisfy the check below.
        Engine::Log::Clear();

        Restart(prefs());
        std::vector<std::string> names = SaveFile().GetNameList();
        // Sorted because recovered accounts have no promised position among the listed ones; only
        // the set of names matters.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(SaveFile().account(), "b");
        EXPECT_TRUE(Engine::Log::Contains("account record \"a\" is not in the account list; it is kept"));

        SaveFile().Save();
        std::vector<std::string> listed = LocallySaveFile::SplitList(prefs().GetString("accList"));
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (std::vector<std::string>{"a", "b"}));
    }
}

TEST_F(SaveFileTest, OptionalMembers_AbsentOrUnreadableKeepTheirDefaults) {
    SeedCurrentVersion(prefs());
    prefs().SetString("accList", "a");
    prefs().SetString(LocallySaveFile::AccountKey("a"),
                      AccountRecord("a", R"(,"m_bShowTitle":"maybe","m_drugPick":"FALSE")"));
    prefs().SetString("SystemData", R"({"m_resvec":0,"m_seleteAcc":"a"})");
    SaveFile().Load();
    ASSERT_NE(SaveFile().m_data, nullptr);
    // With an account loaded, an absent wing switch means on. The same getter answers false while
    // there is no account at all, as the first-start case shows.
    EXPECT_TRUE(SaveFile().ShowWing());
    EXPECT_TRUE(SaveFile().AutoBuyMedicine());
    EXPECT_FALSE(SaveFile().AutoBuySunPotion());
    EXPECT_FALSE(SaveFile().EquWhiteResolution());
    // The record says "maybe", which is no boolean. The member falls back to its default and the
    // rest of the record still loads, whereas a missing required member costs the whole record.
    EXPECT_TRUE(SaveFile().ShowTitle());
    EXPECT_FALSE(SaveFile().DrugPickup());
    // The helper's record stores "False" here, which proves that the values came from the record
    // and not from a freshly created account.
    EXPECT_FALSE(SaveFile().PlayMusicFX());
}

TEST_F(SaveFileTest, NamesThatLookLikeFixedKeys_NeitherOverwriteThemNorSplit) {
    SaveFile().Load();
    // Each name attacks a different rule: three are equal to fixed keys, one holds the list
    // separator and one holds the escape character.
    const std::vector<std::string> names = {"m_Version", "accList", "a;b", "back\\slash", "skillList"};
    for (const auto& name : names)
        SaveFile().GetAcc(name).m_account = name;
    SaveFile().GetTime("playerIDList");
    // A skill id equal to a fixed key, with the value 1. Without a prefix on the record it would
    // compete with the agreement flag set to false below, and one of the two would be lost.
    SaveFile().SetAutoSkill("m_bAgreement", 1);
    SaveFile().SetAutoSkill("x;y", 0);
    SaveFile().m_bAgreement = false;
    SaveFile().Save();

    // Records keyed by a player's name carry a prefix and lists are escaped, so no name can
    // overwrite a fixed key or split into two entries.
    EXPECT_EQ(prefs().GetString("m_Version"), "090");
    EXPECT_EQ(prefs().GetString("m_bAgreement"), "False");

    Restart(prefs());
    EXPECT_EQ(SaveFile().GetNameList(), names);
    // The last GetAcc call decides the current account, and the loop ended with "skillList".
    EXPECT_EQ(SaveFile().account(), "skillList");
    EXPECT_TRUE(SaveFile().m_roleList.contains("playerIDList"));
    EXPECT_EQ(SaveFile().AutoSkills("m_bAgreement"), 1);
    EXPECT_EQ(SaveFile().AutoSkills("x;y"), 0);
    EXPECT_FALSE(SaveFile().m_bAgreement);
}

TEST_F(SaveFileTest, OlderStore_RecordsUnderBareNamesStillRead) {
    SeedCurrentVersion(prefs());
    prefs().SetString("accList", "old");
    // Stored under the plain name instead of AccountKey, and the role below likewise without
    // RoleKey. The loader has to try the bare name when the prefixed key is absent.
    prefs().SetString("old", AccountRecord("old"));
    prefs().SetString("playerIDList", "42");
    prefs().SetString("42", R"({"m_roleLoginTime":"01/02/2026 03:04:05"})");
    // Stores written before the prefixed keys must still give their players their accounts.
    SaveFile().Load();
    EXPECT_EQ(SaveFile().GetNameList(), (std::vector<std::string>{"old"}));
    EXPECT_TRUE(SaveFile().m_roleList.contains("42"));
}

TEST_F(SaveFileTest, Password_LivesOnlyInProtectedStorage) {
    SaveFile().Load();
    // Stores the password and commits the account in one call. No Save follows in this case, yet
    // the restart below still finds both.
    SaveFile().SetLoginData("hero", "s3cret");
    EXPECT_EQ(SaveFile().password(), "s3cret");
    const std::string stored = prefs().GetString(LocallySaveFile::AccountKey("hero"));
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    // The member stays in the record and is merely empty, so the shape of the record does not
    // change.
    EXPECT_EQ(nlohmann::json::parse(stored).at("m_password"), "");
    EXPECT_GE(prefs().SaveCount(), 1);

    Restart(prefs());
    EXPECT_EQ(SaveFile().account(), "hero");
    EXPECT_EQ(SaveFile().password(), "s3cret");

    // An empty password forgets the remembered one.
    SaveFile().SetLoginData("hero", "");
    // A forgotten password reads as no value, which is distinct from an empty string.
    EXPECT_FALSE(SaveFile().password().has_value());
}

// Load hands the old password to protected storage and empties the member in memory. The stored
// record is checked after the Save, since that is what rewrites it without the clear text.
TEST_F(SaveFileTest, Password_AnOldClearTextPasswordMovesToProtectedStorage) {
    SeedCurrentVersion(prefs());
    prefs().SetString("accList", "hero");
    prefs().SetString(
        LocallySaveFile::AccountKey("hero"),
        R"({"m_sfxOnOff":"True","m_soundOnOff":"True","m_account":"hero","m_password":"plain",)"
        R"("m_qualityLevel":"2","m_screenNumLevel":"2","m_hpDrugId":"0","m_mpDrugId":"0","m_pushOnOff":"True"})");
    prefs().SetString("SystemData", R"({"m_resvec":0,"m_seleteAcc":"hero"})");
    SaveFile().Load();
    EXPECT_EQ(SaveFile().password(), "plain");
    EXPECT_TRUE(SaveFile().m_data->m_password.empty());
    SaveFile().Save();
    EXPECT_EQ(prefs().GetString(LocallySaveFile::AccountKey("hero")).find("plain"), std::string::npos);
}

// The counterpart of the case that saves in Game_Play. Here no world state is entered, so Save has
// to leave both seeded values as they were instead of stamping the present time or a role of 0.
TEST_F(SaveFileTest, SavesOutsideGamePlay_LeaveClientTimeAndLastRoleAlone) {
    SeedCurrentVersion(prefs());
    prefs().SetString("m_ClientTime", "638000000000000000");
    prefs().SetString("m_LastPlayerId", "77");
    SaveFile().Load();
    SaveFile().Save();
    EXPECT_EQ(prefs().GetString("m_ClientTime"), "638000000000000000");
    EXPECT_EQ(SaveFile().LastPlayerId(), 77);
    // 638000000000000000 ticks is 2022-09-30 (ticks count from 0001-01-01 in 100 ns).
    EXPECT_EQ(SaveFile().ClientTime().Year(), 2022);
}

TEST_F(SaveFileTest, EmptyLists_MeanNoEntriesWhileLaterListsStillLoad) {
    SeedCurrentVersion(prefs());
    prefs().SetString("accList", "");
    prefs().SetString("playerIDList", "");
    // This list comes after two empty ones, so it shows that an empty list does not end the load
    // early.
    prefs().SetString("skillList", "5");
    prefs().SetString(LocallySaveFile::SkillKey("5"), "0");
    prefs().SetString("m_downloadFinishResourceList", "");
    SaveFile().Load();
    EXPECT_TRUE(SaveFile().GetNameList().empty());
    EXPECT_TRUE(SaveFile().m_roleList.empty());
    EXPECT_EQ(SaveFile().AutoSkills("5"), 0);
    // A skill never set (and without a table row) is on, and nothing is stored for it.
    EXPECT_EQ(SaveFile().AutoSkills("999"), 1);
    // Asking for a skill must not add it. An entry created by a mere question would be saved and
    // would then count as the player's choice.
    EXPECT_FALSE(SaveFile().m_autoSkills.contains("999"));
    // The download list differs from the others: a stored empty string splits into one empty name,
    // while a key that was never written gives an empty vector.
    EXPECT_EQ(SaveFile().DownloadFinishResourceList(), (std::vector<std::string>{""}));
}

// Save rebuilds playerIDList from m_roleList but does not delete the record of a role that has
// left. The first Save is needed so that the record for "1" exists before the role is erased.
TEST_F(SaveFileTest, DeletedRole_LeavesTheListButKeepsItsKey) {
    SaveFile().Load();
    SaveFile().GetTime("1");
    SaveFile().GetTime("2");
    SaveFile().Save();
    SaveFile().m_roleList.erase("1");
    SaveFile().Save();
    EXPECT_EQ(prefs().GetString("playerIDList"), "2");
    EXPECT_TRUE(prefs().Has(LocallySaveFile::RoleKey("1")));
}

TEST_F(SaveFileTest, LastLoginUrl_WrittenAtOnceAndReadAsAnEndpoint) {
    SaveFile().Load();
    SaveFile().set_LastLoginUrl("10.0.0.5:7001");
    // Drops whatever was not committed. The address is still there afterwards, so the setter
    // commits by itself and does not wait for the next Save.
    prefs().DiscardUnsaved();
    EXPECT_EQ(prefs().GetString("m_LastLoginUrl"), "10.0.0.5:7001");

    struct Case {
        const char* url;
        bool ok;
    };
    // An address is accepted only as four numbers up to 255, a colon and a numeric port that fits
    // 16 bits. Hence 70000 fails (the limit is 65535), 256 fails, and a host name is refused and
    // not looked up.
    const Case cases[] = {{"10.0.0.5:7001", true}, {"10.0.0.5", false},       {"host:7001", false},
                          {"10.0.0.5:x", false},   {"10.0.0.5:70000", false}, {"", false},
                          {"1.2.3.256:1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        SaveFile().set_LastLoginUrl(c.url);
        const auto end = SaveFile().LastLoginEndPoint();
        EXPECT_EQ(end.has_value(), c.ok);
        // Both conditions are needed: a row that is wrongly accepted has already failed above, and
        // must neither be compared with these fixed values nor be read when it is empty.
        if (end && c.ok) {
            EXPECT_EQ(end->ip, "10.0.0.5");
            EXPECT_EQ(end->port, 7001);
        }
    }
}

TEST_F(SaveFileTest, DisplaySwitches_TellTheSettingsHub) {
    SaveFile().Load();
    SaveFile().GetAcc("hero");
    std::vector<std::pair<SettingBroadcast, bool>> heard;
    int owner = 0;
    for (SettingBroadcast key : {SettingBroadcast::SetHeadBindTitle, SettingBroadcast::BindShowHide,
                                 SettingBroadcast::PetBindShowHide})
        UISSBE::instance().AddEvent<bool>(key, &owner, &heard,
                                          [&heard, key](bool v) { heard.emplace_back(key, v); });
    // Each setter announces its own key once, carrying the new value. The announcements arrive in
    // call order, so index 0 is the title and index 2 the pet.
    SaveFile().set_ShowTitle(false);
    SaveFile().set_ShowBind(false);
    SaveFile().set_ShowPetBind(true);
    EXPECT_FALSE(SaveFile().ShowTitle());
    EXPECT_FALSE(SaveFile().ShowBind());
    // An assertion that stops the case, because the lines below index into the vector and would
    // read past its end if an announcement were missing.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], std::make_pair(SettingBroadcast::SetHeadBindTitle, false));
    EXPECT_EQ(heard[2], std::make_pair(SettingBroadcast::PetBindShowHide, true));
}

// Only the item's instance id is stored. The getters look the item up in the bag each time, so
// they give null as soon as the bag no longer holds it.
TEST_F(SaveFileTest, PotionItems_AreTheBagItemsWithTheStoredInstanceIds) {
    SaveFile().Load();
    SaveFile().GetAcc("hero");
    ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    auto hp = std::make_shared<Item>();
    // Both ids exceed the 32-bit range, so a lookup that cut them down would not find the items.
    hp->m_ID = 9000000001;
    auto mp = std::make_shared<Item>();
    mp->m_ID = 9000000002;
    // The two items need different bag positions. RemoveItem further down takes a position and not
    // an id, so 2 means the mp potion.
    hp->m_packagePos = 1;
    mp->m_packagePos = 2;
    bag.AddItem(hp);
    bag.AddItem(mp);
    EXPECT_EQ(bag.GetPackageItemByID(9000000002), mp);
    EXPECT_EQ(bag.GetPackageItemByID(42), nullptr);

    EXPECT_EQ(SaveFile().hpDrug(), nullptr);
    SaveFile().set_hpDrug(hp.get());
    SaveFile().set_mpDrug(mp.get());
    EXPECT_EQ(SaveFile().hpDrug(), hp);
    EXPECT_EQ(SaveFile().mpDrug(), mp);
    // A potion used up or moved out of the bag is no longer offered.
    bag.RemoveItem(2);
    EXPECT_EQ(SaveFile().mpDrug(), nullptr);
    {
        // The bag belongs to a singleton that outlives this case. An empty item list is fed in so
        // that the hp potion does not remain for later cases.
        ProtoNetWorkMessage::gs2c_bag_items none;
        none.set_type(1);
        bag.PackageListInit(none);
    }
}

// "c\\" is the hard one: if its backslash were joined unescaped, the separator after it would read
// as an escaped one and two names would merge. The empty name shows that an entry without text
// keeps its place.
TEST(SaveFileLists, EscapedJoinSplitsBackToTheSameNames) {
    const std::vector<std::string> names = {"a;b", "c\\", "", "d"};
    EXPECT_EQ(LocallySaveFile::SplitList(LocallySaveFile::JoinList(names)), names);
    EXPECT_EQ(LocallySaveFile::SplitList("x;y"), (std::vector<std::string>{"x", "y"}));
}

// A skill's state is looked up in two steps: an entry set by the player wins, otherwise the table
// row decides. In these rows 2 gives off and 1 gives on.
TEST_F(SaveFileTest, AutoSkills_ARowThatAsksNotToAutoReleaseStartsOff) {
    TableWriter w;
    for (auto [id, release] : {std::pair{110305, 2}, std::pair{110306, 1}}) {
        SkillDef skill;
        skill.m_id = id;
        skill.m_autoRelease = release;
        skill.SavePublicData(w);
    }
    SkillDefManagerInstance::instance().LoadBytes(w.Take());
    SaveFile().Load();
    EXPECT_EQ(SaveFile().AutoSkills("110305"), 0);
    EXPECT_EQ(SaveFile().AutoSkills("110306"), 1);
    // The answers above came from the table and were not copied into the map. Until the player
    // chooses, a changed table therefore changes the answer too.
    EXPECT_TRUE(SaveFile().m_autoSkills.empty());
    SaveFile().SetAutoSkill("110305", 1);
    EXPECT_EQ(SaveFile().AutoSkills("110305"), 1);
}

TEST_F(SaveFileTest, SavesInGamePlay_StampTheClockAndTheRoleInUse) {
    // Zone and clock are both fixed, so the expected stamp does not depend on the machine that
    // runs the test.
    TimeUtility::PinTimeZone(0);
    TimeUtility::PinClock(1700000000000);  // 2023-11-14 22:13:20 UTC
    SaveFile().Load();
    // This is 2^53 + 1, the first whole number a double cannot hold. An id that passed through a
    // JSON number read as a double would come back as 9007199254740992.
    ChoiceRoleData::instance().set_usePlayerId(9007199254740993);
    GameStateData data;
    GameStateMachine::instance().NextState(std::make_shared<InWorld>());
    // One update after NextState, so that the world state is the current one by the time Save
    // looks at it.
    GameStateMachine::instance().Update(data);
    SaveFile().Save();
    Restart(prefs());
    EXPECT_EQ(SaveFile().LastPlayerId(), 9007199254740993);
    EXPECT_EQ(SaveFile().ClientTime(), DateTime::FromParts(2023, 11, 14, 22, 13, 20));
    // The stamp is stored as ticks of 100 ns since year 1. 1700000000 s make 17000000000000000
    // ticks, and adding the 621355968000000000 ticks up to 1970 gives this value.
    EXPECT_EQ(prefs().GetString("m_ClientTime"), "638355968000000000");
    // The pins are process-wide and have to be lifted, or later cases would run on the frozen
    // clock.
    TimeUtility::PinClock(std::nullopt);
    TimeUtility::PinTimeZone(std::nullopt);
}

TEST_F(SaveFileTest, WingSwitch_ReachesTheOtherPlayersAndTheOwnUnit) {
    SaveFile().Load();
    SaveFile().GetAcc("hero");
    // Hangs a wing below the unit, registers it with the character and returns the wing's scene
    // object, whose active flag is what the switch changes.
    auto withWing = [](Engine::SceneObject* unit, CharacterBase* character) {
        Wing* wing = OrrinCommon::GameUnitCreater::CreateGameUnit<Wing>();
        wing->transform()->SetParent(unit->transform(), false);
        character->m_wing = wing;
        return wing->sceneObject();
    };
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    auto* otherUnit = other->AddComponent<PlayerBase>();
    Engine::SceneObject* otherWing = withWing(other, otherUnit);
    PlayerManager::instance().m_dic.Add(7, otherUnit);
    // A unit that left keeps its entry until the registry hears of it: it is skipped.
    Engine::SceneObject* gone = Engine::SceneObject::Create("Gone");
    // Registered first and destroyed afterwards, so the registry holds an entry whose component is
    // dead. The switch walks over this entry and has to reach the living units regardless.
    PlayerManager::instance().m_dic.Add(8, gone->AddComponent<PlayerBase>());
    Engine::DestroyNow(gone);

    Engine::SceneObject* own = Engine::SceneObject::Create("Own");
    auto* mine = own->AddComponent<MainCharacter>();
    // The own unit is not entered in PlayerManager. It is found through the main character's
    // controller, which is why its wing is attached to m_control and not to the MainCharacter
    // component.
    mine->m_control = own->AddComponent<MainCharacterController>();
    Engine::SceneObject* ownWing = withWing(own, mine->m_control.Get());

    SaveFile().set_ShowWing(false);
    EXPECT_FALSE(SaveFile().ShowWing());
    EXPECT_FALSE(otherWing->active());
    EXPECT_FALSE(ownWing->active());
    SaveFile().set_ShowWing(true);
    EXPECT_TRUE(otherWing->active());
    EXPECT_TRUE(ownWing->active());
    // The registry outlives the case and still holds the dead entry, so it is emptied here.
    PlayerManager::instance().m_dic.Clear();
}

TEST_F(SaveFileTest, Password_AFailedMoveKeepsTheOldPasswordUntilAStoreSucceeds) {
    SeedCurrentVersion(prefs());
    prefs().SetString("accList", "hero");
    prefs().SetString(
        LocallySaveFile::AccountKey("hero"),
        R"({"m_sfxOnOff":"True","m_soundOnOff":"True","m_account":"hero","m_password":"plain",)"
        R"("m_qualityLevel":"2","m_screenNumLevel":"2","m_hpDrugId":"0","m_mpDrugId":"0","m_pushOnOff":"True"})");
    prefs().SetString("SystemData", R"({"m_resvec":0,"m_seleteAcc":"hero"})");
    prefs().Save();

    // Set before Load, because Load is the first to try moving the password into protected
    // storage.
    m_secrets->set_failStores(true);
    // Never dropped before protected storage holds it: the player would lose the password.
    SaveFile().Load();
    EXPECT_EQ(SaveFile().password(), "plain");
    // While the move keeps failing, a save writes the old password back into the record. An empty
    // member at this point would destroy the only copy.
    SaveFile().Save();
    Restart(prefs());
    EXPECT_EQ(nlohmann::json::parse(prefs().GetString(LocallySaveFile::AccountKey("hero"))).at("m_password"),
              "plain");

    // The storage works again: the next save moves it and writes the member empty.
    m_secrets->set_failStores(false);
    // No Load lies between the repair and this call, so Save itself has to retry the move before
    // it writes the member empty.
    SaveFile().Save();
    EXPECT_EQ(prefs().GetString(LocallySaveFile::AccountKey("hero")).find("plain"), std::string::npos);
    Restart(prefs());
    EXPECT_EQ(SaveFile().password(), "plain");
}

// The records fail in different ways: "hero" and role 7 break off in the middle of a string,
// "role" lacks members, and role 8 is valid JSON with a value that is no date. Each path has its
// own log message, and none of them may quote what was stored.
TEST_F(SaveFileTest, DamagedRecord_TheLogNamesTheRecordAndPositionButNoneOfItsText) {
    DebugHelper::m_debugError = true;
    SeedCurrentVersion(prefs());
    prefs().SetString("accList", "hero;role");
    // Cut short inside an old record's clear-text password.
    prefs().SetString(LocallySaveFile::AccountKey("hero"),
                      R"({"m_sfxOnOff":"True","m_account":"hero","m_password":"hunter2)");
    prefs().SetString(LocallySaveFile::AccountKey("role"),
                      R"({"m_account":"role","m_password":"swordfish"})");
    prefs().SetString("playerIDList", "7;8");
    prefs().SetString(LocallySaveFile::RoleKey("7"), R"({"m_roleLoginTime":"hunter3)");
    prefs().SetString(LocallySaveFile::RoleKey("8"), R"({"m_roleLoginTime":"hunter6"})");
    SaveFile().Load();
    // The parse error text of nlohmann::json quotes the last characters it read, which here would
    // be the password. The log therefore gives the record's name and the byte position instead of
    // that text.
    EXPECT_FALSE(Engine::Log::Contains("hunter2"));
    EXPECT_FALSE(Engine::Log::Contains("hunter3"));
    EXPECT_FALSE(Engine::Log::Contains("hunter6"));
    EXPECT_TRUE(Engine::Log::Contains("login time of role \"8\": role login time is not a date"));
    EXPECT_FALSE(Engine::Log::Contains("swordfish"));
    EXPECT_TRUE(Engine::Log::Contains("account record \"hero\" is not valid JSON (at byte "));
    EXPECT_TRUE(Engine::Log::Contains("login time of role \"7\" is not valid JSON (at byte "));
}

TEST_F(SaveFileTest, VersionGate_DeletesOnlyTheFilesTheClientWroteAndLogsEach) {
    DebugHelper::m_debug = true;
    ASSERT_TRUE(Engine::PersistentFiles::WriteText("ResourcePathList.xml", "<r/>"));
    ASSERT_TRUE(Engine::PersistentFiles::MakeFolders("Sub"));
    // Written by the client itself and still expected to stay: the clean-up covers only the top
    // folder, even for the client's own files.
    ASSERT_TRUE(Engine::PersistentFiles::WriteText("Sub/kept.bytes", "y"));
    m_world.WriteData("thesis.odt", "the user's own document");
    // The data folder may hold files that are not the client's: a version change removes only its own.
    SaveFile().Load();
    EXPECT_FALSE(Engine::PersistentFiles::FileExists("ResourcePathList.xml"));
    EXPECT_TRUE(Engine::PersistentFiles::FileExists("thesis.odt"));
    EXPECT_TRUE(Engine::PersistentFiles::FileExists("Sub/kept.bytes"));
    EXPECT_TRUE(Engine::Log::Contains("ResourcePathList.xml"));
    // A foreign file is not merely left in place, its name does not appear in the log either.
    EXPECT_FALSE(Engine::Log::Contains("thesis.odt"));

    // Written again after the gate: the next version change takes it again.
    ASSERT_TRUE(Engine::PersistentFiles::WriteText("ResourcePathList.xml", "<r/>"));
    // Now an older version triggers the clean-up, where the first round had no version at all.
    // Both lead to the same treatment of the files.
    prefs().SetString("m_Version", "089");
    SaveFile().Destroy();
    SaveFile().Load();
    EXPECT_FALSE(Engine::PersistentFiles::FileExists("ResourcePathList.xml"));
    EXPECT_TRUE(Engine::PersistentFiles::FileExists("thesis.odt"));
}

TEST_F(SaveFileTest, UnreadableList_IsKeptAsStoredInsteadOfBeingWrittenEmpty) {
    SeedCurrentVersion(prefs());
    prefs().SetString(LocallySaveFile::AccountKey("a"), AccountRecord("a"));
    prefs().SetString(LocallySaveFile::RoleKey("1"), R"({"m_roleLoginTime":"01/02/2026 03:04:05"})");
    prefs().SetString("skillList", "10");
    prefs().SetString(LocallySaveFile::SkillKey("10"), "0");
    prefs().MarkUnreadable("accList");
    prefs().MarkUnreadable("playerIDList");
    prefs().Save();

    // A list that cannot be read now may read later; writing it empty would lose it for good. The
    // account records are still found without it.
    SaveFile().Load();
    // With the list unreadable, the account is found by its prefixed record key.
    EXPECT_EQ(SaveFile().GetNameList(), std::vector<std::string>{"a"});
    SaveFile().Save();
    Restart(prefs());
    // Still marked after a Save and a restart, so Save passed over this key; writing any value
    // would have replaced what is there.
    EXPECT_TRUE(prefs().Unreadable("accList"));
    EXPECT_TRUE(prefs().Unreadable("playerIDList"));
    // Has answers false for an unreadable key as well, so it cannot tell such a key from an absent
    // one. Code that decides whether to write a list must ask Unreadable.
    EXPECT_FALSE(prefs().Has("accList"));
    // A readable list is written as before.
    EXPECT_EQ(prefs().GetString("skillList"), "10");
    EXPECT_EQ(SaveFile().AutoSkills("10"), 0);
}

namespace {

TEST_F(SaveFileTest, VersionGate_ADamagedVersionKeepsTheAccountsAndSaysSo) {
    DebugHelper::m_debugError = true;
    // Unreadable, not a version at all, missing beside saved accounts: damage, not an old build.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a value of a kind the store does not know", [&] { prefs().MarkUnreadable("m_Version"); }},
        {"an empty version", [&] { prefs().SetString("m_Version", ""); }},
        {"text that is no version",
         [&] {
             prefs().SetString("m_Version",
                               "\x01\xfe"
                               "zz");
         }},
        {"no version beside saved accounts", [] {}},
    };
    // Each round seeds a healthy account first and then applies one kind of damage. The last entry
    // does nothing on purpose: after DeleteAll there is no version key, and the account beside it
    // is what turns a first start into damage.
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        Engine::Log::Clear();
        prefs().DeleteAll();
        prefs().SetString("accList", "hero");
        prefs().SetString(LocallySaveFile::AccountKey("hero"), AccountRecord("hero"));
        damage();
        ASSERT_TRUE(Engine::PersistentFiles::WriteText("old.bytes", "x"));
        SaveFile().Destroy();
        SaveFile().Load();
        EXPECT_TRUE(prefs().Has(LocallySaveFile::AccountKey("hero")));
        EXPECT_EQ(prefs().GetString("accList"), "hero");
        EXPECT_TRUE(Engine::PersistentFiles::FileExists("old.bytes"));
        EXPECT_EQ(SaveFile().Version(), "090");
        EXPECT_TRUE(Engine::Log::Contains("are kept as they are", Engine::LogSeverity::Error));
        // "zz" is part of the damaged version text. The log reports the damage without repeating
        // the stored bytes.
        EXPECT_FALSE(Engine::Log::Contains("zz"));
    }
}

TEST_F(SaveFileTest, StoreSetAside_IsLoggedAndNoticedOnceForTheLoginWindow) {
    DebugHelper::m_debugError = true;
    // A first load on a healthy store, to show that neither the notice nor the log line appears
    // without cause.
    SaveFile().Load();
    EXPECT_FALSE(SaveFile().TakeLostStoreNotice());
    EXPECT_FALSE(Engine::Log::Contains("set aside"));

    prefs().PlaySetAside();
    // The damage is noticed while loading, so a new instance is needed after PlaySetAside.
    SaveFile().Destroy();
    SaveFile().Load();
    EXPECT_TRUE(
        Engine::Log::Contains("preference store was damaged and set aside", Engine::LogSeverity::Error));
    // Reading the notice also clears it, as TakeDamagedAccounts does with its names.
    EXPECT_TRUE(SaveFile().TakeLostStoreNotice());
    // Told once: a later visit to the login window says nothing more.
    EXPECT_FALSE(SaveFile().TakeLostStoreNotice());
}

// A readable older version is age and not damage, so here even the saved account goes, unlike in
// the damaged-version case.
TEST_F(SaveFileTest, VersionGate_AnOlderVersionIsLoggedAndOnlyUnchangedFilesOfTheClientGo) {
    DebugHelper::m_debugWarn = true;
    DebugHelper::m_debugError = true;
    prefs().SetString("m_Version", "089");
    prefs().SetString("accList", "hero");
    prefs().SetString(LocallySaveFile::AccountKey("hero"), AccountRecord("hero"));
    ASSERT_TRUE(Engine::PersistentFiles::WriteText("old.bytes", "x"));
    // Has to come before the WriteData below. This call records the file as the client's, then the
    // other replaces its content without touching that record, which produces the mismatch.
    ASSERT_TRUE(Engine::PersistentFiles::WriteText("notes.txt", "the client's"));
    // The user's own document under a name the client once wrote: the record names it, but what
    // is there now is not what the client wrote.
    m_world.WriteData("notes.txt", "the user's own notes");
    SaveFile().Destroy();
    SaveFile().Load();
    EXPECT_FALSE(prefs().Has(LocallySaveFile::AccountKey("hero")));
    EXPECT_FALSE(Engine::PersistentFiles::FileExists("old.bytes"));
    EXPECT_TRUE(Engine::PersistentFiles::FileExists("notes.txt"));
    EXPECT_TRUE(
        Engine::Log::Contains("of data version 089, this build is 090", Engine::LogSeverity::Warning));
    EXPECT_TRUE(Engine::Log::Contains("deleted old.bytes", Engine::LogSeverity::Warning));
    EXPECT_TRUE(Engine::Log::Contains("notes.txt\" is not what the client wrote there"));
}

TEST_F(SaveFileTest, MemberThatDoesNotRead_TheLogNamesTheMemberOnly) {
    DebugHelper::m_debugError = true;
    SeedCurrentVersion(prefs());
    prefs().SetString("accList", "hero");
    std::string record = AccountRecord("hero");
    // 21 is the length of the text being replaced: 14 for the quoted member name, 1 for the colon
    // and 6 for the quoted "True". If AccountRecord ever writes this member differently, find
    // returns npos and replace throws std::out_of_range.
    record.replace(record.find(R"("m_soundOnOff":"True")"), 21, R"("m_soundOnOff":"hunter4")");
    prefs().SetString(LocallySaveFile::AccountKey("hero"), record);
    SaveFile().Load();
    // The member's name is enough to locate the fault; the value beside it stays out of the log,
    // as for records that do not parse.
    EXPECT_TRUE(Engine::Log::Contains("member m_soundOnOff does not read"));
    EXPECT_FALSE(Engine::Log::Contains("hunter4"));
}

}  // namespace

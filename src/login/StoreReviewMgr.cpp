#include "login/StoreReviewMgr.h"

#include "core/DebugHelper.h"
#include "core/resources/ResourcePathHelper.h"
#include "login/sdk/TrackEventID.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "world/combat/CombatHooks.h"
#include "world/scene/SceneHooks.h"
#include "world/units/UnitHooks.h"

int StoreReviewMgr::review = 0;
std::optional<std::map<std::string, std::string>> StoreReviewMgr::sResName;
std::shared_ptr<const Engine::UI::Atlas> StoreReviewMgr::sSkillAtlas;

void StoreReviewMgr::set_Review(int value) {
    review = value;
    IsInReview = value != 0;
    if (IsInReview && DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::RunningLog, "当前处于审核状态");
}

std::string StoreReviewMgr::GetResName(const std::string& key, const std::string& def) {
    if (!sResName)
        return def;
    auto it = sResName->find(key);
    if (it == sResName->end() || it->second.empty())
        return def;
    return it->second;
}

std::string StoreReviewMgr::Check(const std::string& name, const char* key, const char* def) {
    if (!IsInReview)
        return name;
    // A window without a reduced layout in the pack keeps its normal one rather than open blank.
    std::string review = GetResName(key, def);
    return OrrinCommon::ResLoader::ResourcePathHelper::Lacks(review) ? name : review;
}

void StoreReviewMgr::CheckSkillIcon(Engine::UI::Sprite* icon) {
    if (!icon || !IsInReview)
        return;
    const std::string suffix = GetResName("skill", "");
    if (suffix.empty())
        return;
    if (!sSkillAtlas)
        sSkillAtlas = Engine::UI::Atlas::Load(kSkillAtlas);
    icon->set_atlas(kSkillAtlas);
    icon->set_spriteName(icon->spriteName() + suffix);
}

std::string StoreReviewMgr::CheckRecentServer(const std::string& name) {
    return Check(name, "recent_server", "UIRecentServer_1");
}

std::string StoreReviewMgr::CheckRole(const std::string& name) {
    return Check(name, "choice_role", "UIChoiceRole_1");
}

std::string StoreReviewMgr::CheckCreateRole(const std::string& name) {
    if (!IsInReview)
        return name;
    const std::string review = GetResName("choice_role", "UIChoiceRole_1");
    return review == "UIChoiceRole" ? name : review;
}

std::string StoreReviewMgr::CheckUIMain(const std::string& name) {
    return Check(name, "ui_main", "UIMain_1");
}

std::string StoreReviewMgr::CheckCharUI(const std::string& name) {
    return Check(name, "main_character", "UIMainCharacter_1");
}

std::string StoreReviewMgr::CheckBagUI(const std::string& name) {
    return Check(name, "UIBagPanel", "UIBag_1");
}

std::string StoreReviewMgr::CheckUIForge(const std::string& name) {
    return Check(name, "forge", "UIForge_1");
}

std::string StoreReviewMgr::CheckSystem(const std::string& name) {
    return Check(name, "system", "UISystem_1");
}

std::string StoreReviewMgr::CheckMall(const std::string& name) {
    return Check(name, "mall", "UIMall_1");
}

std::string StoreReviewMgr::CheckVip(const std::string& name) {
    return Check(name, "vip_prepaid", "UIVipPrepaid_1");
}

std::string StoreReviewMgr::CheckLoginUI(const std::string& name) {
    return Check(name, "UILoginWithNative", "UILoginWithNative");
}

void StoreReviewMgr::Event(const char* name) {
    if (IsInReview)
        TrackGameSDKManager::instance().Game_SetEvent(name);
}

void StoreReviewMgr::TR_RV_StartGame() {
    Event(TrackEventID::TR_RV_StartGame);
}
void StoreReviewMgr::TR_RV_CreateRole() {
    Event(TrackEventID::TR_RV_CreateRole);
}
void StoreReviewMgr::TR_RV_ChoiceRole() {
    Event(TrackEventID::TR_RV_ChoiceRole);
}
void StoreReviewMgr::TR_RV_ClickSetting() {
    Event(TrackEventID::TR_RV_ClickSetting);
}
void StoreReviewMgr::TR_RV_ClickRole() {
    Event(TrackEventID::TR_RV_ClickRole);
}
void StoreReviewMgr::TR_RV_ClickDuanZao() {
    Event(TrackEventID::TR_RV_ClickDuanZao);
}
void StoreReviewMgr::TR_RV_ClickBag() {
    Event(TrackEventID::TR_RV_ClickBag);
}
void StoreReviewMgr::TR_RV_ClickShop() {
    Event(TrackEventID::TR_RV_ClickShop);
}
void StoreReviewMgr::TR_RV_ClickShopItem() {
    Event(TrackEventID::TR_RV_ClickShopItem);
}
void StoreReviewMgr::TR_RV_ClickBuy() {
    Event(TrackEventID::TR_RV_ClickBuy);
}
void StoreReviewMgr::TR_RV_ClickUse() {
    Event(TrackEventID::TR_RV_ClickUse);
}
void StoreReviewMgr::TR_RV_LevelUp() {
    Event(TrackEventID::TR_RV_LevelUp);
}
void StoreReviewMgr::TR_RV_TranMap() {
    Event(TrackEventID::TR_RV_TranMap);
}

void StoreReviewMgr::ResetStatics() {
    IsInReview = false;
    review = 0;
    sResName.reset();
    sSkillAtlas.reset();
}

ORRIN_REGISTER {
    SceneHooks::ReviewResName().Set(
        [](const std::string& key, const std::string& def) { return StoreReviewMgr::GetResName(key, def); });
    SceneHooks::TransportBegun().Set([] { StoreReviewMgr::TR_RV_TranMap(); });
}

ORRIN_REGISTER {
    CombatHooks::SkillIconSet().Set([](Engine::UI::Sprite* icon) { StoreReviewMgr::CheckSkillIcon(icon); });
    UnitHooks::OwnLevelChanging().Set([] {
        if (StoreReviewMgr::IsInReview)
            StoreReviewMgr::TR_RV_LevelUp();
    });
}

#include "login/StoreReviewMgr.h"

#include "core/DebugHelper.h"
#include "login/sdk/TrackGameSDKManager.h"

bool StoreReviewMgr::IsInReview = false;
int StoreReviewMgr::review = 0;
std::optional<std::map<std::string, std::string>> StoreReviewMgr::sResName;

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

std::string StoreReviewMgr::CheckSystem(const std::string& name) {
    return IsInReview ? GetResName("system", "UISystem_1") : name;
}

std::string StoreReviewMgr::CheckRecentServer(const std::string& name) {
    return IsInReview ? GetResName("recent_server", "UIRecentServer_1") : name;
}

std::string StoreReviewMgr::CheckRole(const std::string& name) {
    return IsInReview ? GetResName("choice_role", "UIChoiceRole_1") : name;
}

std::string StoreReviewMgr::CheckCreateRole(const std::string& name) {
    if (!IsInReview)
        return name;
    const std::string role = GetResName("choice_role", "UIChoiceRole_1");
    return role == "UIChoiceRole" ? name : role;
}

std::string StoreReviewMgr::CheckLoginUI(const std::string& name) {
    return IsInReview ? GetResName("UILoginWithNative", "UILoginWithNative") : name;
}

void StoreReviewMgr::TR_RV_StartGame() {
    if (IsInReview)
        TrackGameSDKManager::instance().Game_SetEvent("01_StartGame");
}

void StoreReviewMgr::ResetStatics() {
    IsInReview = false;
    review = 0;
    sResName.reset();
}

/*
 * Keeps a small head panel in step with the player's state, opens other windows from its buttons,
 * and pins the camera in review mode. OnStart fills the panel once from the player info; after
 * that, hub events subscribed in OnCreate carry the new values to the handlers until OnDestroy.
 * The helpers pass over null widgets, so a panel with a part left unset still fills the rest.
 * ReviewCameraValue shares no state with the panel.
 */
#include "login/ReviewUIMain.h"

#include <algorithm>
#include <cmath>

#include "equip/forge/UIForge.h"
#include "growth/character/UIMainCharacter.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "items/windows/UIBag.h"
#include "login/StoreReviewMgr.h"
#include "net/MapServer.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/ui/BasicSprite.h"
#include "platform/ui/Label.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/UIMall.h"
#include "ui/framework/AppWindows.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/scene/CameraFollow.h"
#include "world/units/GamePlayerInfo.h"

// The strings are tied to the members only here, so renaming a member does not change its
// registered name.
const Engine::ClassInfo<ReviewUIMain> ReviewUIMain::s_class =
    Engine::ClassInfo<ReviewUIMain>("ReviewUIMain")
        .Field("m_RName", &ReviewUIMain::m_RName)
        .Field("m_Level", &ReviewUIMain::m_Level)
        .Field("m_Figth", &ReviewUIMain::m_Figth)
        .Field("m_HeadNan", &ReviewUIMain::m_HeadNan)
        .Field("m_HeadNv", &ReviewUIMain::m_HeadNv)
        .Field("hp", &ReviewUIMain::hp)
        .Field("mp", &ReviewUIMain::mp)
        .Field("hpValue", &ReviewUIMain::hpValue)
        .Field("mpValue", &ReviewUIMain::mpValue)
        .Method("OnClickSetting", &ReviewUIMain::OnClickSetting)
        .Method("OnClickRole", &ReviewUIMain::OnClickRole)
        .Method("OnClickDuanZao", &ReviewUIMain::OnClickDuanZao)
        .Method("OnClickBag", &ReviewUIMain::OnClickBag)
        .Method("OnClickShangCheng", &ReviewUIMain::OnClickShangCheng);

const Engine::ClassInfo<ReviewCameraValue> ReviewCameraValue::s_class =
    Engine::ClassInfo<ReviewCameraValue>("ReviewCameraValue")
        .Field("angle", &ReviewCameraValue::angle)
        .Field("hypotenuse", &ReviewCameraValue::hypotenuse)
        .Field("fieldOfView", &ReviewCameraValue::fieldOfView);

namespace {

// Any other m_sex value counts as not female and selects m_HeadNan in OnStart.
constexpr std::int32_t kFemale = 0;

void SetText(Engine::UI::Label* label, std::int64_t value) {
    if (label)
        label->set_text(std::to_string(value));
}

void SetFill(Engine::UI::BasicSprite* bar, Engine::UI::Label* figure, std::int32_t current,
             std::int32_t maximum) {
    // A zero maximum has no ratio, so both widgets keep what they last showed.
    if (maximum == 0)
        return;
    const float ratio = static_cast<float>(current) / static_cast<float>(maximum);
    if (bar)
        bar->set_fillAmount(ratio);
    // The clamp keeps the figure within 0% and 100%, so 120 of 100 reads 100%. Rounding to the
    // nearest makes 2 of 3 read 67%, where a plain cast would give 66%.
    if (figure)
        figure->set_text(Format("{0}%", static_cast<int>(std::lround(std::clamp(ratio, 0.0f, 1.0f) * 100))));
}

// The shown head draws the player's own portrait, as the main HUD's head does.
void ShowHead(Engine::SceneObject* head, bool shown, const GamePlayerInfo& info) {
    if (!head)
        return;
    // Set for the hidden head too, so that the two heads are not both left showing.
    head->set_active(shown);
    const std::string portrait = GameHelpers::GetCareer(static_cast<Career_Type>(info.m_career),
                                                        static_cast<Sex_Type>(info.m_sex), false);
    // With no portrait name the head keeps the picture it already has.
    if (shown && !portrait.empty())
        UICommon::UICommonMethod::SetSprite(head, portrait);
}

}  // namespace

// Each event and handler pair added here needs the same pair in OnDestroy, or the hub could keep a
// handler of a panel that is gone.
void ReviewUIMain::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::MainHeadLevelInfoChange, this, &ReviewUIMain::OnLevel);
    hub.AddEvent(UIEventEnum::MainPlayerFightingChange, this, &ReviewUIMain::OnFighting);
    hub.AddEvent(UIEventEnum::MainHeadHpInfoChange, this, &ReviewUIMain::OnHp);
    hub.AddEvent(UIEventEnum::MainHeadMpInfoChange, this, &ReviewUIMain::OnMp);
    m_subscribed = true;
}

void ReviewUIMain::OnDestroy() {
    // The flag makes a second call, or one without OnCreate before it, do nothing; HasInstance
    // avoids asking for a hub that no longer exists.
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::MainHeadLevelInfoChange, this, &ReviewUIMain::OnLevel);
    hub.RemoveEvent(UIEventEnum::MainPlayerFightingChange, this, &ReviewUIMain::OnFighting);
    hub.RemoveEvent(UIEventEnum::MainHeadHpInfoChange, this, &ReviewUIMain::OnHp);
    hub.RemoveEvent(UIEventEnum::MainHeadMpInfoChange, this, &ReviewUIMain::OnMp);
    m_subscribed = false;
}

void ReviewUIMain::OnStart() {
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    SetText(m_Level.Get(), info.m_level);
    SetText(m_Figth.Get(), info.m_fightIngcapacity);
    if (Engine::UI::Label* name = m_RName.Get())
        name->set_text(info.m_name);
    const bool female = info.m_sex == kFemale;
    ShowHead(m_HeadNan.Get(), !female, info);
    ShowHead(m_HeadNv.Get(), female, info);
    // Full until the first change comes, as the bars stand.
    SetFill(nullptr, hpValue.Get(), 1, 1);
    // 1 of 1 gives the text 100%, and the null bar leaves the sprite's own fill alone.
    SetFill(nullptr, mpValue.Get(), 1, 1);
}

void ReviewUIMain::OnLevel(std::int32_t level) {
    SetText(m_Level.Get(), level);
}

void ReviewUIMain::OnFighting(std::int32_t value) {
    SetText(m_Figth.Get(), value);
}

void ReviewUIMain::OnHp(std::int32_t current, std::int32_t maximum) {
    SetFill(hp.Get(), hpValue.Get(), current, maximum);
}

void ReviewUIMain::OnMp(std::int32_t current, std::int32_t maximum) {
    SetFill(mp.Get(), mpValue.Get(), current, maximum);
}

void ReviewUIMain::OnClickSetting() {
    StoreReviewMgr::TR_RV_ClickSetting();
    AppWindows::OpenSettings()(SettingBtnType::BaseSetting);
}

void ReviewUIMain::OnClickRole() {
    StoreReviewMgr::TR_RV_ClickRole();
    if (UIMainCharacter* character =
            UIManager::instance().OpenUI<UIMainCharacter>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        character->ShowAttribute();
}

void ReviewUIMain::OnClickDuanZao() {
    StoreReviewMgr::TR_RV_ClickDuanZao();
    UIManager::instance().OpenUI<UIForge>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void ReviewUIMain::OnClickBag() {
    StoreReviewMgr::TR_RV_ClickBag();
    UIManager::instance().OpenUI<UIBag>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void ReviewUIMain::OnClickShangCheng() {
    StoreReviewMgr::TR_RV_ClickShop();
    const ProtoNetWorkMessage::c2gs_get_shop_items request;
    // Sent with no field set, and nothing here waits for the reply, so the window can open before
    // the items arrive.
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_shop_items);
    UIManager::instance().OpenUI<UIMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void ReviewCameraValue::OnCreate() {
    if (!StoreReviewMgr::IsInReview)
        Engine::Destroy(this);
}

// The fields are copied at each update, so an edit to them shows at the next one, and a value
// other code gives the camera lasts only until then. Nothing is written unless both components are
// present.
void ReviewCameraValue::OnUpdate() {
    CameraFollow* follow = sceneObject()->GetComponent<CameraFollow>();
    Engine::Camera* camera = sceneObject()->GetComponent<Engine::Camera>();
    if (!follow || !camera)
        return;
    follow->angle = angle;
    follow->hypotenuse = hypotenuse;
    camera->set_fieldOfView(fieldOfView);
}

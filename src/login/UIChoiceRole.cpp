#include "login/UIChoiceRole.h"

#include "core/ActionList.h"
#include "core/DebugHelper.h"
#include "core/GameEventManager.h"
#include "core/TrackEventManager.h"
#include "core/WrapInt.h"
#include "core/states/GameStateMachine.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/UICommonMethod.h"
#include "login/LoginData.h"
#include "login/LoginModelManager.h"
#include "login/LoginNet.h"
#include "login/StoreReviewMgr.h"
#include "login/UILoginBroadcastEvent.h"
#include "login/sdk/ZSDKManager.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpinByDrag.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UIMessage.h"
#include "world/scene/SceneEventManager.h"

using GameSpace::GameEventEnum;
using Scene::SceneEventEnum;
using UICommon::UICommonMethod;
using Zenfold::SDK::ZSDKManager;

const Engine::ClassInfo<UIChoiceRole> UIChoiceRole::s_class = Engine::ClassInfo<UIChoiceRole>("UIChoiceRole");

const Engine::ClassInfo<RoleItem> RoleItem::s_class = Engine::ClassInfo<RoleItem>("RoleItem")
                                                          .Field("m_button", &RoleItem::m_button)
                                                          .Field("m_role", &RoleItem::m_role)
                                                          .Field("m_RoleChoseBG", &RoleItem::m_RoleChoseBG)
                                                          .Field("m_RoleChoseSP", &RoleItem::m_RoleChoseSP)
                                                          .Field("m_name", &RoleItem::m_name)
                                                          .Field("m_deleteBtn", &RoleItem::m_deleteBtn)
                                                          .Field("m_level", &RoleItem::m_level)
                                                          .Field("m_new", &RoleItem::m_new)
                                                          .Method("ButtonOnClick", &RoleItem::ButtonOnClick);

const Engine::ClassInfo<ChoiceRole> ChoiceRole::s_class =
    Engine::ClassInfo<ChoiceRole>("ChoiceRole")
        .Field("m_items", &ChoiceRole::m_items)
        .Field("m_animation", &ChoiceRole::m_animation)
        .Field("m_playerDragArea", &ChoiceRole::m_playerDragArea)
        .Field("m_Lv", &ChoiceRole::m_Lv)
        .Field("m_RoleName", &ChoiceRole::m_RoleName)
        .Method("IntoOnClick", &ChoiceRole::IntoOnClick)
        .Method("DeleteOnClick", &ChoiceRole::DeleteOnClick)
        .Method("BackOnClick", &ChoiceRole::BackOnClick);

void UIChoiceRole::OnStart() {
    sceneObject()->set_name(ResName);
    InitResource(StoreReviewMgr::CheckRole(ResName), [](bool ok, Engine::SceneObject*) {
        if (ok)
            UILBE::instance().OnEvent(LoginBroadcast::Choie_Init);
    });
}

void UIChoiceRole::Show() {
    UIPanelBase::Show();
    UILBE::instance().OnEvent(LoginBroadcast::Choie_Init);
}

void UIChoiceRole::Hide() {
    UIPanelBase::Hide();
    UILBE::instance().OnEvent(LoginBroadcast::Choie_Hide);
}

namespace {

int KeyOf(const ProtoNetWorkMessage::user_player_data& role) {
    // Any pair the server names makes a key; only the known ones have a picture.
    return WrapAdd(role.career(), WrapMul(role.sex(), 10));
}

const char* CareerPicture(int career) {
    switch (career) {
        case 1:
            return "ui_login_role_zs_01";
        case 2:
            return "ui_login_role_fs_01";
        case 3:
            return "ui_login_role_ds_01";
        default:
            return nullptr;
    }
}

void Place(Engine::Component* c, float x, float y) {
    if (c)
        c->transform()->set_localPosition({x, y, 0});
}

}  // namespace

std::string RoleCameraClip(int key) {
    switch (key) {
        case 1:
            return "Create_Camera_ZS_F";
        case 2:
            return "Create_Camera_FS_F";
        case 3:
            return "Create_Camera_DS_F";
        case 11:
            return "Create_Camera_ZS_M";
        case 12:
            return "Create_Camera_FS_M";
        case 13:
            return "Create_Camera_DS_M";
        default:
            return {};
    }
}

// --- one slot ---

void RoleItem::Init(const RoleItemData* data) {
    m_hasData = data != nullptr;
    if (data)
        m_data = *data;
    Normal();
    if (!data)
        return;
    UICommonMethod::SetLabel(m_name.Get(), m_data.msg().name());
    UICommonMethod::SetLabel(m_level.Get(),
                             GameHelpers::instance().GetTransmigrationLevel(m_data.msg().level(), true));
    UICommonMethod::SetUiEventListenerClick(m_deleteBtn.Get(),
                                            [this](Engine::SceneObject* obj) { DeleteOnClick(obj); });
}

void RoleItem::Normal() {
    Look(false);
}

void RoleItem::Disabled() {
    Look(true);
}

void RoleItem::Look(bool selected) {
    if (m_role.Get())
        m_role->set_active(m_hasData);
    if (m_new.Get())
        m_new->set_active(!m_hasData);
    if (m_button.Get())
        m_button->set_isEnabled(!selected);
    if (!m_hasData)
        return;
    const float x = selected ? 70.0f : 60.0f;
    if (Engine::UI::Sprite* bg = m_RoleChoseBG.Get()) {
        bg->set_spriteName("ui_login_role_bk");
        bg->MakePixelPerfect();
        Place(bg, x, -10);
    }
    if (Engine::UI::Label* name = m_name.Get()) {
        name->set_fontSize(selected ? 24 : 22);
        Place(name, x, -10);
        name->set_alpha(selected ? 1.0f : 0.85f);
    }
    if (Engine::UI::Label* level = m_level.Get()) {
        Place(level, selected ? -15.0f : -20.0f, selected ? -50.0f : -45.0f);
        level->set_alpha(selected ? 1.0f : 0.85f);
        level->set_fontSize(selected ? 22 : 20);
    }
    if (m_deleteBtn.Get())
        m_deleteBtn->set_active(selected);
    if (Engine::UI::Sprite* sp = m_RoleChoseSP.Get()) {
        const int career = m_data.msg().career();
        if (const char* picture = CareerPicture(career)) {
            sp->set_spriteName(picture);
            sp->MakePixelPerfect();
            Place(sp, -60, selected && career == 3 ? -5.0f : 0.0f);
        }
    }
}

void RoleItem::OnStart() {
    if (m_button.Get())
        m_button->AddOnClick([this] { ButtonOnClick(); });
}

void RoleItem::ButtonOnClick() {
    UILBE::instance().OnEvent(LoginBroadcast::Choie_RoleClick, this);
}

void RoleItem::DeleteOnClick(Engine::SceneObject*) {
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>();
    if (!m_hasData) {
        if (hint)
            hint->SetHint(HintType::Text | HintType::Center, GameHelpers::Language(10120),
                          GameHelpers::Language(70001), [] { LoginNet::CloseHint(); });
        return;
    }
    UIManager::instance().OpenUI<UIMessage>();
    const std::int64_t id = m_data.msg().player_id();
    if (hint)
        hint->SetHint(
            HintType::SureInput | HintType::Text | HintType::Both,
            Format(GameHelpers::Language(10121), m_data.msg().name()), GameHelpers::Language(70002),
            [] { LoginNet::CloseHint(); }, GameHelpers::Language(70001),
            [id] { ChoiceRoleData::instance().SendDelete(id); });
}

// --- the window ---

void ChoiceRole::OnCreate() {
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.AddEvent(LoginBroadcast::Choie_Init, this, &ChoiceRole::Init);
    hub.AddEvent(LoginBroadcast::Choie_RoleClick, this, &ChoiceRole::ChoieRole);
    hub.AddEvent(LoginBroadcast::Choie_DeleteSuccess, this, &ChoiceRole::DeleteSuccess);
    hub.AddEvent(LoginBroadcast::Choie_Hide, this, &ChoiceRole::Hide);
    SEM::instance().AddEvent(SceneEventEnum::SceneChoiceRole_Animation_Over, this, &ChoiceRole::SendIntoGame);
    if (Engine::Camera* camera = Engine::Camera::main())
        m_cameraAnim = Engine::Ref<Engine::Animator>(camera->sceneObject()->GetComponent<Engine::Animator>());
    LoginModelManager::instance().HideAll();
}

void ChoiceRole::OnDestroy() {
    UILoginBroadcastEvent& hub = UILBE::instance();
    hub.RemoveEvent(LoginBroadcast::Choie_Init, this, &ChoiceRole::Init);
    hub.RemoveEvent(LoginBroadcast::Choie_RoleClick, this, &ChoiceRole::ChoieRole);
    hub.RemoveEvent(LoginBroadcast::Choie_DeleteSuccess, this, &ChoiceRole::DeleteSuccess);
    hub.RemoveEvent(LoginBroadcast::Choie_Hide, this, &ChoiceRole::Hide);
    SEM::instance().RemoveEvent(SceneEventEnum::SceneChoiceRole_Animation_Over, this,
                                &ChoiceRole::SendIntoGame);
}

int ChoiceRole::SelectedKey() const {
    const RoleItem* item = m_item.Get();
    return item && item->data() ? KeyOf(item->data()->msg()) : -1;
}

void ChoiceRole::Init() {
    LoginModelManager::instance().SetAllInactive();
    ChoiceRoleData& roles = ChoiceRoleData::instance();
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (RoleItem* slot = m_items[i].Get())
            slot->Init(roles.Get(static_cast<int>(i)));
    m_item = Engine::Ref<RoleItem>();
    if (roles.Count() > 0) {
        RoleItem* pick = nullptr;
        if (roles.IsCreate()) {
            for (auto& ref : m_items)
                if (RoleItem* slot = ref.Get(); slot && slot->data())
                    pick = slot;
        } else if (!m_items.empty()) {
            pick = m_items.front().Get();
        }
        if (pick)
            pick->ButtonOnClick();
    }
    PlayCameraAnim();
}

void ChoiceRole::ChoieRole(RoleItem* item) {
    LoginModelManager& models = LoginModelManager::instance();
    if (RoleItem* old = m_item.Get()) {
        old->Normal();
        if (old->data()) {
            models.SetHide(KeyOf(old->data()->msg()));
            models.SetInactive(KeyOf(old->data()->msg()));
        }
    }
    m_item = Engine::Ref<RoleItem>(item);
    if (item) {
        item->Disabled();
        if (item->data()) {
            const int key = KeyOf(item->data()->msg());
            models.SetShow(key);
            models.SetActive(key);
            if (Engine::Transform* t = models.GetCurrentDragCareer(key); t && m_playerDragArea.Get())
                m_playerDragArea->target = Engine::Ref<Engine::Transform>(t);
        }
    }
    PlayCameraAnim();
    if (item && item->data()) {
        UICommonMethod::SetLabel(
            m_Lv.Get(), GameHelpers::instance().GetTransmigrationLevel(item->data()->msg().level(), true));
        UICommonMethod::SetLabel(m_RoleName.Get(), item->data()->msg().name());
    } else {
        GameStateMachine::instance().NextState(GameStateEnum::Create_Role);
        UICommonMethod::SetLabel(m_Lv.Get(), std::string());
        UICommonMethod::SetLabel(m_RoleName.Get(), std::string());
    }
}

void ChoiceRole::DeleteSuccess() {
    Hide();
}

void ChoiceRole::Hide() {
    const int key = SelectedKey();
    if (key < 0)
        return;
    LoginModelManager::instance().SetHide(key);
    LoginModelManager::instance().SetInactive(key);
}

void ChoiceRole::SendIntoGame() {
    if (RoleItem* item = m_item.Get(); item && item->data())
        ChoiceRoleData::instance().LoginPlayer(item->data()->msg().player_id());
}

void ChoiceRole::IntoOnClick() {
    RoleItem* item = m_item.Get();
    if (!item || !item->data()) {
        LoginNet::OpenTextHint(10122);
        return;
    }
    ChoiceRoleData::instance().PlayerIntoGame(item->data()->msg().player_id());
    UIManager::instance().CloseUI<UIChoiceRole>();
}

void ChoiceRole::DeleteOnClick() {
    if (Engine::Animator* anim = m_animation.Get())
        anim->CrossFade("Delete", 0);
    RoleItem* item = m_item.Get();
    if (!item || !item->data()) {
        LoginNet::OpenTextHint(10120);
        return;
    }
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>();
    if (!hint)
        return;
    const std::int64_t id = item->data()->msg().player_id();
    hint->SetHint(
        HintType::Text | HintType::Both, Format(GameHelpers::Language(10121), item->data()->msg().name()),
        GameHelpers::Language(70002), [] { LoginNet::CloseHint(); }, GameHelpers::Language(70001),
        [id] { ChoiceRoleData::instance().SendDelete(id); });
}

void ChoiceRole::BackOnClick() {
    ProtoNetWorkMessage::c2gs_leave_game leave;
    LoginNet::ToGameNow(leave, ProtoNetWorkMessage::GameCode::cmd_c2gs_leave_game);
    MapServer::instance().DisConnect();
    NetworkHelper::LoginServiceConnection();
    ActionList::instance().SetLoginServer([self = Engine::Ref<ChoiceRole>(this)] {
        if (ChoiceRole* c = self.Get())
            c->LoginServerConnectSuccess();
    });
}

void ChoiceRole::LoginServerConnectSuccess() {
    LocallySaveFile& save = LocallySaveFile::instance();
    LoginData::SendRoadLogin(save.account().value_or(std::string()), save.password().value_or(std::string()));
    if (!ZSDKManager::instance().UseSdk() || ZSDKManager::UseGameLogin())
        NetworkHelper::OpenHoldOn();
}

void ChoiceRole::PlayCameraAnim() {
    Engine::Animator* anim = m_cameraAnim.Get();
    const int key = SelectedKey();
    if (!anim || key < 0)
        return;
    const std::string clip = RoleCameraClip(key);
    if (!clip.empty())
        anim->CrossFade(clip);
}

/*
 * Binds the parts of the player's own head bar by their layout paths and writes name, guild line,
 * title, team mark, chat bubble and floating numbers into them. OnCreate looks the parts up and
 * subscribes to three UI events; SetName then fills most of the bar from m_info, and the events
 * later refresh single parts. References are tested before use, so a layout that lacks a part
 * loses just that part. Setters that change the bar's look raise NeedReset, and Move follows the
 * character only while that flag is up.
 */
#include "world/player/MainCharacterHead.h"

#include "config/TitleDefManager.h"
#include "core/CONST.h"
#include "core/ChatChannelType.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/units/FloatLabels.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/MineItem.h"

ORRIN_CLASS(MainCharacterHead, "MainCharacterHead")
    .Field("m_BeHitFont", &MainCharacterHead::m_BeHitFont)
    .Field("m_HpFont", &MainCharacterHead::m_HpFont);

namespace {

// A missing object and an object without the component both give null, so callers can store the
// result as it is and test it on use.
template <class T>
T* At(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    return t ? t->sceneObject()->GetComponent<T>() : nullptr;
}

// The floating text at `path`, added when the layout has only the object.
FloatLabels* FloatAt(Engine::Transform* root, std::string_view path) {
    Engine::Transform* t = root->Find(path);
    if (!t)
        return nullptr;
    FloatLabels* f = t->sceneObject()->GetComponent<FloatLabels>();
    return f ? f : t->sceneObject()->AddComponent<FloatLabels>();
}

constexpr Engine::Color kYellow{1, 1, 0, 1};
constexpr Engine::Color kGreen{0, 1, 0, 1};

}  // namespace

void MainCharacterHead::OnCreate() {
    OtherPlayerHead::OnCreate();
    Fill();
    // Keeps the handlers from being added twice; OnDestroy lowers the flag again after removing
    // them.
    if (!m_subscribed) {
        m_subscribed = true;
        UIEM::instance().AddEvent(UIEventEnum::RefreshSabakeId, this, &MainCharacterHead::UpdateShabakeTitle);
        UIEM::instance().AddEvent(UIEventEnum::ChatQiPao, this, &MainCharacterHead::OnChatKey);
        UIEM::instance().AddEvent(UIEventEnum::Refresh_TeamInfo, this, &MainCharacterHead::RefreshTeam);
    }
}

// Component references are assigned either way and become null when the path is missing, while the
// plain object references are written only when their path exists.
void MainCharacterHead::Fill() {
    Engine::Transform* root = transform();
    m_name = At<Engine::UI::Label>(root, "panel/table/name");
    m_facName = At<Engine::UI::Label>(root, "panel/fac_name");
    if (Engine::Transform* t = root->Find("panel/QiPao"))
        m_SMS = t->sceneObject();
    m_SMSLabel = At<Engine::UI::Label>(root, "panel/QiPao/Label");
    m_vip = At<Engine::UI::Label>(root, "panel/table/vip");
    m_VipDi = At<Engine::UI::Sprite>(root, "panel/table/vip/bg");
    m_title = At<Engine::UI::Sprite>(root, "panel/title");
    if (Engine::Transform* t = root->Find("panel/MineGrid"))
        m_mineGrid = t->sceneObject();
    // The row's first cell, copied for each special mine; without it the player's own finds
    // would never show, nor go into the bag.
    if (Engine::Transform* t = root->Find("panel/MineGrid/Mine"); t && mineItemList.empty())
        if (MineItem* cell = t->sceneObject()->GetComponent<MineItem>())
            mineItemList.emplace_back(cell);
    if (Engine::Transform* t = root->Find("panel/table/team"))
        m_team = t->sceneObject();
    if (Engine::Transform* t = root->Find("panel/ExpFont"))
        m_ExpFont = t->sceneObject();
    m_Behit = FloatAt(root, "panel/HUDText");
    m_EXP = FloatAt(root, "panel/ExpHUDText");
    m_Hp = FloatAt(root, "panel/HpHUDText");
}

void MainCharacterHead::OnStart() {
    if (FloatLabels* hit = m_Behit.Get())
        hit->Init(25);
    if (FloatLabels* exp = m_EXP.Get())
        exp->Init(25);
    NeedReset = true;
}

void MainCharacterHead::OnDestroy() {
    // The removals must name the same object and methods as the subscriptions in OnCreate, or the
    // event manager would keep calling into a destroyed head. The manager is touched only while it
    // exists, as it may go first at shutdown.
    if (m_subscribed && UIEM::HasInstance()) {
        UIEM::instance().RemoveEvent(UIEventEnum::RefreshSabakeId, this,
                                     &MainCharacterHead::UpdateShabakeTitle);
        UIEM::instance().RemoveEvent(UIEventEnum::ChatQiPao, this, &MainCharacterHead::OnChatKey);
        UIEM::instance().RemoveEvent(UIEventEnum::Refresh_TeamInfo, this, &MainCharacterHead::RefreshTeam);
    }
    m_subscribed = false;
    OtherPlayerHead::OnDestroy();
}

void MainCharacterHead::SetName(const std::string& name) {
    // Title, experience text and guild line are all read from m_info, so it has to be set before
    // the name; without it nothing changes, not even the name itself.
    if (!m_info) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "MainCharacterHead SetName: argument is null");
        return;
    }
    OtherPlayerHead::SetName(name);
    SetTitle(m_info->m_titleID);
    SetExpHUD(*m_info);
    if (Engine::SceneObject* font = m_ExpFont.Get())
        font->set_active(true);
    // Only switches the mark on; hiding it when the team is gone is left to RefreshTeam.
    if (Engine::SceneObject* team = m_team.Get(); team && PlayerHooks::HaveTeam()())
        team->set_active(true);
    Engine::UI::Label* guild = m_facName.Get();
    // A stored flag of 1 gives the castle line at once, without comparing guild ids; otherwise
    // UpdateShabakeTitle decides by the holder's id. The guild name is escaped so that brackets in
    // it are not read as label markup.
    if (guild && GameHelpers::playerData().m_isShBake == 1)
        guild->set_text("<" + Engine::UI::EscapeMarkup(m_info->m_leagueName) +
                        GameHelpers::Language(1013249) + ">");
    else
        UpdateShabakeTitle();
    NeedReset = true;
}

void MainCharacterHead::UpdateShabakeTitle() {
    Engine::UI::Label* guild = m_facName.Get();
    // While the label's object is inactive neither the text nor m_isShBake is touched.
    if (guild && m_info && guild->sceneObject()->active()) {
        const std::string name = Engine::UI::EscapeMarkup(m_info->m_leagueName);
        // No holder known yet (0) is not the player's guild holding the castle.
        const std::int64_t holder = GameGlobalData::instance().m_curshabakeId;
        if (holder != 0 && PlayerHooks::OwnLeagueId()() == holder) {
            guild->set_text("<" + name + GameHelpers::Language(1013249) + ">");
        } else {
            // Only a line that already shows text is rewritten; an empty label stays empty instead
            // of turning into "<>" for an empty league name.
            if (!guild->text().empty())
                guild->set_text("<" + name + ">");
            // With the flag cleared, the next SetName comes through here again instead of writing
            // the castle line from an outdated flag.
            GameHelpers::playerData().m_isShBake = 0;
        }
    }
    NeedReset = true;
}

void MainCharacterHead::SetExpHUD(const GameCharacterInfo& info) {
    if (FloatLabels* exp = m_EXP.Get())
        exp->sceneObject()->set_active(info.m_ID == GameHelpers::playerData().m_info.m_ID);
}

void MainCharacterHead::AddExp(std::int64_t num) {
    FloatLabels* exp = m_EXP.Get();
    // Small gains stay silent: 1000 shows nothing, 1001 is the first that does.
    if (!exp || num < kExpThreshold)
        return;
    // SetExpHUD may have hidden the object, so it is switched on before the text is added.
    exp->sceneObject()->set_active(true);
    exp->Add(Format(GameHelpers::Language(300002001), num), kYellow, 0, ShowHUDType::TOP);
}

// No threshold here, unlike experience: healing of 1 already floats up as a green "+1".
void MainCharacterHead::AddHp(std::int64_t num) {
    FloatLabels* hp = m_Hp.Get();
    if (!hp)
        return;
    hp->sceneObject()->set_active(true);
    hp->Add("+" + std::to_string(num), kGreen, 0, ShowHUDType::TOP);
}

// A hit taken reads "-15" away from its caster, as every head's; added as a bare figure it read
// "+15", a gain.
void MainCharacterHead::ShowHurt(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) {
    (void)IsMainCharacter;
    // The base call takes no font, so the font goes through this member and has to be set first.
    // The base is told false whatever the caller passed.
    myShowFont = m_BeHitFont;
    OtherPlayerHead::ShowHurt(num, false, casterID);
}

void MainCharacterHead::SetTitle(std::int32_t titleId) {
    Engine::UI::Sprite* title = m_title.Get();
    if (!title)
        return;
    const TitleDef* row = TitleDefManagerInstance::instance().GetDataByID(titleId);
    // An id without a row hides the sprite, so the previous title does not stay on show.
    if (!row) {
        title->sceneObject()->set_active(false);
        return;
    }
    GameHelpers::SetTitleSprite(*row, title, nullptr, false);
    title->sceneObject()->set_active(true);
    NeedReset = true;
}

void MainCharacterHead::SetMine(const std::vector<ProtoNetWorkMessage::mine>* mines) {
    OtherPlayerHead::SetMine(mines);
    NeedReset = true;
}

void MainCharacterHead::RefreshTeam() {
    if (Engine::SceneObject* team = m_team.Get())
        team->set_active(PlayerHooks::HaveTeam()());
    NeedReset = true;
}

void MainCharacterHead::OnChatQiPao(std::int32_t channel, const std::string& text, std::int64_t playerID) {
    // The event carries the speaker's id, and lines spoken by others are dropped here.
    if (!m_info || playerID != m_info->m_ID)
        return;
    OtherPlayerHead::OnChatQiPao(channel, text, playerID);
    if (Engine::UI::Label* label = m_SMSLabel.Get()) {
        const auto kind = static_cast<ChatChannel_Type>(channel);
        // The colour is set for each line, white included; otherwise a plain line after a faction
        // one would keep the faction colour.
        label->set_color(kind == ChatChannel_Type::Faction ? CONST::CFaction
                         : kind == ChatChannel_Type::Team  ? CONST::CTeam
                                                           : Engine::Color{1, 1, 1, 1});
    }
    NeedReset = true;
}

void MainCharacterHead::Move() {
    if (!NeedReset)
        return;
    ObjectHead::Move();
    // A change in frame 100 keeps the bar following until frame 180, whose first fixed step places
    // it once more and lowers the flag. A multiple of 90 without a fixed step is passed over, and
    // the follow runs on to the next.
    if (Engine::Time::frameCount() % 90 == 0)
        NeedReset = false;
}

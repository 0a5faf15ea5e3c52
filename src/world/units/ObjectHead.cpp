/*
 * Drives the labels that float over units: names, guild and VIP text, titles, health bars, damage
 * numbers, chat bubbles and NPC task marks. On the last fixed step of a frame a head projects its
 * unit's place through the world camera into the UI camera, then hides words that would lie under
 * the main view. The setters copy values from the unit's record, m_info, into widgets, and most do
 * nothing when the record or widget is missing. Hits go through ShowHurt, which adds a floating
 * number and then refreshes the bar with a timed trail behind it. Player and monster heads
 * subscribe to events in OnCreate and must unsubscribe in OnDestroy.
 */
#include "world/units/ObjectHead.h"

#include <algorithm>
#include <cmath>

#include "config/MonsterPropertyDefManager.h"
#include "config/TitleDefManager.h"
#include "core/CONST.h"
#include "core/ChatChannelType.h"
#include "core/DebugHelper.h"
#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "platform/Camera.h"
#include "platform/Color.h"
#include "platform/Loop.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "ui/framework/HudCover.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/framework/UISystemSettingBroadcastEvent.h"
#include "world/units/CharacterBase.h"
#include "world/units/CharacterManager.h"
#include "world/units/GameCharacterInfo.h"
#include "world/units/GamePlayerInfo.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/MineItem.h"
#include "world/units/PetBase.h"
#include "world/units/PetManager.h"
#include "world/units/UnitHooks.h"

namespace {

// The hit kinds that the typed ShowHurt draws; another value passes through its switch without a
// number.
enum EffectType : std::int32_t { Elude = 1, Rebound = 9, Boom_Hit = 10 };

// Between an NPC's name and its task mark, in the head's units.
constexpr float kMarkGap = 6;

// Text that does not parse as a colour gives white, so callers need no error path.
Engine::Color Hex(const char* hex) {
    return Engine::Color::FromHex(hex).value_or(Engine::Color::White());
}

// While the helpers do not exist yet this is false, and the player's show and hide switches apply.
bool MapHidesNothing() {
    // Tower and fight-land maps show every head whatever the switches say.
    return GameHelpers::HasInstance() && !GameHelpers::instance().GetMapTypeCanHandle(false);
}

// The unsigned angle between two vectors in degrees, 0 to 180: (1,0) and (1,1) give 45. A zero
// vector has no direction and gives 0.
float Angle(Engine::Vector2 a, Engine::Vector2 b) {
    const float la = std::sqrt(a.x * a.x + a.y * a.y), lb = std::sqrt(b.x * b.x + b.y * b.y);
    if (la == 0 || lb == 0)
        return 0;
    // Rounding can push the cosine slightly past 1, for which acos returns NaN; the clamp prevents
    // that.
    const float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * 180.0f / 3.14159265f;
}

}  // namespace

const Engine::ClassInfo<OtherPlayerHead> OtherPlayerHead::s_class =
    Engine::ClassInfo<OtherPlayerHead>("OtherPlayerHead")
        .Field("m_name", &OtherPlayerHead::m_name)
        .Field("m_facName", &OtherPlayerHead::m_facName)
        .Field("m_vip", &OtherPlayerHead::m_vip)
        .Field("m_VipDi", &OtherPlayerHead::m_VipDi)
        .Field("m_teamObj", &OtherPlayerHead::m_teamObj)
        .Field("m_Enemy", &OtherPlayerHead::m_Enemy)
        .Field("m_table", &OtherPlayerHead::m_table)
        .Field("m_title", &OtherPlayerHead::m_title)
        .Field("m_titleAnim", &OtherPlayerHead::m_titleAnim)
        .Field("m_mineGrid", &OtherPlayerHead::m_mineGrid)
        .Field("mineItemList", &OtherPlayerHead::mineItemList)
        .Field("m_SMSAni", &OtherPlayerHead::m_SMSAni)
        .Field("m_SMSBK", &OtherPlayerHead::m_SMSBK)
        .Field("m_Behit", &OtherPlayerHead::m_Behit)
        .Field("m_SMS", &OtherPlayerHead::m_SMS)
        .Field("m_SMSLabel", &OtherPlayerHead::m_SMSLabel)
        .Field("m_hp", &OtherPlayerHead::m_hp)
        .Field("m_hpbed", &OtherPlayerHead::m_hpbed)
        .Field("m_HitFont", &OtherPlayerHead::m_HitFont)
        .Field("m_CriticalFont", &OtherPlayerHead::m_CriticalFont)
        .Field("m_InjuryFont", &OtherPlayerHead::m_InjuryFont)
        .Field("m_behitFont", &OtherPlayerHead::m_behitFont)
        .Method("OnChatQiPaoAniEnd", &OtherPlayerHead::OnChatQiPaoAniEnd);

const Engine::ClassInfo<MonsterHead> MonsterHead::s_class =
    Engine::ClassInfo<MonsterHead>("MonsterHead")
        .Field("m_name", &MonsterHead::m_name)
        .Field("m_hp", &MonsterHead::m_hp)
        .Field("m_hpbed", &MonsterHead::m_hpbed)
        .Field("m_Behit", &MonsterHead::m_Behit)
        .Field("m_HitFont", &MonsterHead::m_HitFont)
        .Field("m_CriticalFont", &MonsterHead::m_CriticalFont)
        .Field("m_InjuryFont", &MonsterHead::m_InjuryFont)
        .Field("m_behitFont", &MonsterHead::m_behitFont);

const Engine::ClassInfo<NPCHead> NPCHead::s_class = Engine::ClassInfo<NPCHead>("NPCHead")
                                                        .Field("m_name", &NPCHead::m_name)
                                                        .Field("m_state", &NPCHead::m_state);

// The base head.

void ObjectHead::SetName(const std::string& name) {
    if (Engine::UI::Label* label = m_name.Get())
        label->set_text(name);
}

void ObjectHead::ClearName() {
    SetName("");
}

// Destroys the whole scene object with its widgets, not just this component.
void ObjectHead::Destroy() {
    Engine::Destroy(sceneObject());
}

// Looks a camera up again while its reference is empty, so a head made before the cameras, or one
// that outlives them, picks up the current ones on a later call.
void ObjectHead::FetchCameras() {
    if (!gameCamera)
        gameCamera = Engine::Camera::main();
    if (!uiCamera)
        if (UIRootInstrance* root = UIRootInstrance::instance())
            uiCamera = root->UICamera;
}

// The follow only sets the head's place from its record, its bind and the cameras, so what the steps
// of a frame before its last would set is overwritten before the frame is drawn: a crowd's heads
// follow once a frame, not once per step (a 30 Hz frame holds one or two 50 Hz steps).
void ObjectHead::OnFixedUpdate() {
    if (!Engine::Time::lastFixedStep())
        return;
    // Unseen, a head waits off the screen once, not followed: it places nothing anyone reads.
    if (Engine::Loop::unseen()) {
        if (Engine::Transform* t = transform(); t->localPosition() != vectOff)
            t->set_localPosition(vectOff);
        return;
    }
    Move();
}

// Places the head for this frame. Without both cameras and a bind it returns early and leaves the
// head and its hidden words as they were.
void ObjectHead::Move() {
    FetchCameras();
    Engine::Camera* world = gameCamera.Get();
    Engine::Camera* ui = uiCamera.Get();
    Engine::SceneObject* bind = m_bind.Get();
    if (!world || !ui || !bind)
        return;
    // An object keeps its transform for life and a handle never names another object: the one
    // found for this bind serves every later step, so that a crowd's follow reads the bind's
    // scene object once.
    if (!(m_bindSeen == m_bind.handle())) {
        m_bindSeen = m_bind.handle();
        m_bindTransform = bind->transform();
    }
    bool onScreen = false;
    if (m_info) {
        _pos = m_info->m_pos;
        // A record height other than 0 is raised by the bind's local height: 2 with a bind at 1.5
        // gives 3.5. A height of exactly 0 counts as not given, and the bind's world height is
        // used instead.
        _pos.y = _pos.y != 0 ? _pos.y + m_bindTransform->localPosition().y : m_bindTransform->position().y;
        m_viewPointPos = world->WorldToViewportPoint(_pos);
        // The visible viewport runs from 0 to 1, so the lower bound of -1 keeps a head following
        // for up to one screen beyond the left or bottom edge. A perspective camera also projects
        // points behind it, which the z test rejects; an orthographic one skips that test.
        onScreen = (world->orthographic() || m_viewPointPos.z > 0) && m_viewPointPos.x > -1 &&
                   m_viewPointPos.x < 1 && m_viewPointPos.y > -1 && m_viewPointPos.y < 1;
    }
    Engine::Transform* t = transform();
    if (onScreen) {
        // Viewport coordinates do not depend on a camera's scale, which is what lets a point from
        // the world camera be handed to the UI camera.
        t->set_position(ui->ViewportToWorldPoint(m_viewPointPos));
        const Engine::Vector3 local = t->localPosition();
        // Flooring to whole units keeps the text from resting between pixels as the unit moves:
        // (10.7, -3.2) becomes (10, -4). The depth is flattened to 0.
        t->set_localPosition({std::floor(local.x), std::floor(local.y), 0});
    } else if (t->localPosition() != vectOff) {
        // vectOff is the parking place off the screen; a head that is already there is not written
        // again.
        t->set_localPosition(vectOff);
    }
    // Called for a parked head too: with onScreen false nothing counts as covered, so words hidden
    // earlier are enabled again.
    KeepClearOfTheHud(onScreen);
}

// Appends the widgets that count as readable text to out. Overrides call this one first and add
// their own, and KeepClearOfTheHud treats each word separately.
void ObjectHead::Words(std::vector<Engine::UI::Widget*>& out) {
    if (Engine::UI::Label* name = m_name.Get())
        out.push_back(name);
}

// A name the main view would cut (a unit walking under the task panel, a row of buttons, the
// target's bar) is not drawn until the unit walks clear: half a name under a button reads as
// neither. Only what this head hid is shown again.
void ObjectHead::KeepClearOfTheHud(bool onScreen) {
    // References to destroyed widgets go first, so the list does not grow with dead entries and
    // the search below meets live ones.
    std::erase_if(m_underHud, [](const Engine::Ref<Engine::UI::Widget>& w) { return !w; });
    std::vector<Engine::UI::Widget*> words;
    Words(words);
    for (Engine::UI::Widget* w : words) {
        const auto was = std::find(m_underHud.begin(), m_underHud.end(), w);
        const bool hidden = was != m_underHud.end();
        // A word that other code disabled is skipped and never enters m_underHud, so it is not
        // switched on here later.
        if (!hidden && !w->enabled())
            continue;
        screen_box::ScreenBox box{};
        // The order matters: Place fills the box that Covers then reads, so Covers must not run
        // when Place fails.
        const bool under = onScreen && w->sceneObject()->activeInHierarchy() && hud_cover::Place(*w, box) &&
                           hud_cover::Covers(box);
        // Nothing to do when the state already fits. What remains is a visible word that became
        // covered, which is hidden and remembered, or a hidden one that came clear, which is shown
        // and forgotten.
        if (under == hidden)
            continue;
        w->set_enabled(!under);
        if (under)
            m_underHud.emplace_back(w);
        else
            m_underHud.erase(was);
    }
}

void OtherPlayerHead::Words(std::vector<Engine::UI::Widget*>& out) {
    ObjectHead::Words(out);
    // The list's type is spelled out because the pointers are of different widget classes and
    // would not deduce to one element type.
    for (Engine::UI::Widget* w :
         std::initializer_list<Engine::UI::Widget*>{m_facName.Get(), m_vip.Get(), m_title.Get()})
        if (w)
            out.push_back(w);
}

// The task mark reads as a word too ("!", "?").
void NPCHead::Words(std::vector<Engine::UI::Widget*>& out) {
    ObjectHead::Words(out);
    if (Engine::UI::Sprite* state = m_state.Get())
        out.push_back(state);
}

// Damage numbers.

void AttackableObjHead::OnStart() {
    if (FloatLabels* labels = m_Behit.Get())
        labels->Init(25);
}

// Chooses the side on which a damage number appears, from the caster's place on the screen
// relative to this unit. The choice is kept in charShowType, which is also the answer when there
// is no world camera.
ShowHUDType AttackableObjHead::GetCharacterShowType(std::int64_t casterID) {
    if (!m_info) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, "GetCharacterShowType currentInfo is null");
        return ShowHUDType::CENTER;
    }
    CharacterBase* caster =
        CharacterManager::HasInstance() ? CharacterManager::instance().GetCharacter(casterID) : nullptr;
    if (!caster)
        return ShowHUDType::CENTER;
    FetchCameras();
    Engine::Camera* world = gameCamera.Get();
    if (!world)
        return charShowType;
    const Engine::Vector3 me = world->WorldToScreenPoint(m_info->m_pos);
    const Engine::Vector3 him = world->WorldToScreenPoint(caster->transform()->position());
    // The vector points from the caster to this unit, so the number moves away from the blow. With
    // the unit at (300, 200) and the caster at (200, 200) it is (100, 0), angleX is 0 and the
    // result is RIGHT.
    const Engine::Vector2 d{me.x - him.x, me.y - him.y};
    const float angleX = Angle({1, 0}, d), angleY = Angle({0, 1}, d);
    // The narrow bands around the axes are tested before the diagonals. (100, 100) gives 45 and
    // 45, hence TOPRIGHT; (-100, 100) gives 135 and 45, hence TOPLEFT. A value right on a limit,
    // such as angleX of exactly 89, matches no case and keeps the previous direction.
    if (angleX > 89 && angleX < 91)
        charShowType = ShowHUDType::TOP;
    else if (angleX > 179 && angleX < 181)
        charShowType = ShowHUDType::LEFT;
    else if (angleX < 1)
        charShowType = ShowHUDType::RIGHT;
    else if (angleX < 89 && angleY < 89)
        charShowType = ShowHUDType::TOPRIGHT;
    else if (angleX > 91 && angleY < 89)
        charShowType = ShowHUDType::TOPLEFT;
    else if (angleY > 91 && angleX > 91)
        charShowType = ShowHUDType::BOTTOMLEFT;
    else if (angleY > 91 && angleX < 89)
        charShowType = ShowHUDType::BOTTOMRIGHT;
    return charShowType;
}

// The version for special hits. A dodge carries no amount, so Elude is drawn even when num is 0,
// while a zero of another kind is dropped.
void AttackableObjHead::ShowHurt(std::int32_t type, std::int32_t num, std::int64_t casterID) {
    if (type != Elude && num == 0)
        return;
    // A caster that is not in the registry gives TOP. The check comes first because
    // GetCharacterShowType would answer CENTER for it.
    const bool known = CharacterManager::HasInstance() && CharacterManager::instance().GetCharacter(casterID);
    myShowType = known ? GetCharacterShowType(casterID) : ShowHUDType::TOP;
    FloatLabels* labels = m_Behit.Get();
    if (!labels)
        return;
    switch (type) {
        case Boom_Hit:
            if (m_info)
                labels->Add(Format(GameHelpers::Language(300002002), num), m_CriticalFont, 0, myShowType);
            break;
        case Rebound:
            labels->Add(Format(GameHelpers::Language(300002003), num), m_InjuryFont, 0, myShowType);
            break;
        case Elude:
            labels->Add(GameHelpers::Language(300002004), m_HitFont, 0, myShowType);
            break;
        default:
            break;
    }
}

// The version for plain hits: 35 is drawn as "-35". A font in myShowFont takes precedence over
// m_HitFont, and a subclass may set it before calling this.
void AttackableObjHead::ShowHurt(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) {
    (void)IsMainCharacter;
    if (num == 0)
        return;
    // The direction is stored in myShowType even if the missing record or labels then stop the
    // number from being drawn.
    const bool known = CharacterManager::HasInstance() && CharacterManager::instance().GetCharacter(casterID);
    myShowType = known ? GetCharacterShowType(casterID) : ShowHUDType::TOP;
    if (!m_info)
        return;
    if (FloatLabels* labels = m_Behit.Get())
        labels->Add("-" + std::to_string(num), myShowFont.empty() ? m_HitFont : myShowFont, 0, myShowType);
}

// Floats free text over the unit. iCount alternates the side between TOPLEFT and the enum value
// after it, so that two texts in quick succession do not cover each other.
void AttackableObjHead::ShowPiaoZi(const std::string& text) {
    if (FloatLabels* labels = m_Behit.Get())
        labels->Add(text, m_behitFont, 0,
                    static_cast<ShowHUDType>(static_cast<int>(ShowHUDType::TOPLEFT) + iCount % 2));
    ++iCount;
}

// Clears the numbers only while the head still has a live bind.
void AttackableObjHead::ClearHurt() {
    if (m_bind)
        if (FloatLabels* labels = m_Behit.Get())
            labels->ClearAll();
}

// Ends a running trail and forgets its handle. Calling it with no trail running is harmless, and
// the instance check avoids asking for a task manager that does not exist.
void AttackableObjHead::StopTrail() {
    if (task && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(task);
    task.reset();
}

// Lets the bed sprite sink behind the bar to the bar's new level. It does not stop an earlier
// trail, so callers run StopTrail first; otherwise two tasks would lower the same bed.
void AttackableObjHead::StartTrail(Engine::UI::Sprite* hp, Engine::UI::Sprite* bed, bool hideWhenEmpty) {
    if (!hp || !bed || !TimeTaskManager::HasInstance())
        return;
    // The gap is fixed at the start and split into 25 equal steps, matching 0.5 / 0.02. With the
    // bed at 1.0 and the bar at 0.6 the gap is 0.4, each step takes 0.016, and 25 steps end at
    // 0.6.
    const float gap = bed->fillAmount() - hp->fillAmount();
    // The task can outlive the head and its sprites, so the callbacks hold references and test
    // them on each call instead of keeping raw pointers.
    Engine::Ref<Engine::UI::Sprite> hpRef(hp), bedRef(bed);
    Engine::Ref<AttackableObjHead> self(this);
    task = TimeTaskManager::instance().AddTask(
        [bedRef, gap](const std::any&) {
            if (Engine::UI::Sprite* b = bedRef.Get())
                b->set_fillAmount(b->fillAmount() - gap / 25);
        },
        0.5f, 0.02f,
        [self, hpRef, bedRef, hideWhenEmpty] {
            Engine::UI::Sprite* b = bedRef.Get();
            Engine::UI::Sprite* h = hpRef.Get();
            // Tested after the trail has run, so the player sees the bed drain before an empty bar
            // disappears; 0.01 allows for the rounding of the repeated subtraction.
            if (hideWhenEmpty && b && h && b->fillAmount() <= 0.01f)
                h->sceneObject()->set_active(false);
            // The finished task drops its own handle, so a later StopTrail has nothing to remove.
            if (AttackableObjHead* head = self.Get())
                head->task.reset();
        },
        {});
}

// Other players.

void OtherPlayerHead::SetName(const std::string& name) {
    // A player's name is theirs; a monster drawn as a player carries the client's own colours.
    const bool peer = !m_info || m_info->m_objType == eObjectType::NTYPE_PLAYER;
    // Escaping makes a player's name show as typed instead of being read as colour tags. A missing
    // record counts as a player, the stricter choice.
    const std::string shown = peer ? Engine::UI::EscapeMarkup(name) : name;
    ObjectHead::SetName(shown);
    UpdateHp();
    ObjectHead::SetName(shown);
    // Switched off first because the head may have served another unit; CheckEnemy below turns the
    // mark on again if this one is listed.
    if (Engine::UI::Sprite* enemy = m_Enemy.Get())
        enemy->sceneObject()->set_active(false);
    if (Engine::UI::Label* guild = m_facName.Get())
        guild->set_text("");
    if (!m_info)
        return;
    // The guild text is set before the title, since SetTitle reads the guild label's text, place
    // and visibility to find its own position.
    SetFactionName(m_info->m_leagueName);
    // Replaces the plain guild text just written with one that carries a suffix, so it has to
    // follow SetFactionName.
    if (Engine::UI::Label* guild = m_facName.Get(); guild && m_info->is_shabake == 1)
        guild->set_text("<" + Engine::UI::EscapeMarkup(m_info->m_leagueName) +
                        GameHelpers::Language(1013249) + ">");
    SetVIPValue(m_info->m_vipLevel);
    SetTitle(m_info->m_titleID);
    SetMine(&m_info->m_mineList);
    CheckEnemy();
    ChangeNameColorByPkValue(m_info);
    // The saved switch decides the visibility of the whole head unless the map overrides it. With
    // no settings loaded the head keeps the state it had.
    if (MapHidesNothing())
        sceneObject()->set_active(true);
    else if (LocallySaveFile::HasInstance())
        sceneObject()->set_active(LocallySaveFile::instance().ShowBind());
}

// Shows the guild in angle brackets, or hides the label when the name is empty, and moves the
// title to match.
void OtherPlayerHead::SetFactionName(const std::string& name) {
    Engine::UI::Label* label = m_facName.Get();
    if (!label)
        return;
    if (name.empty()) {
        label->set_text("");
        label->sceneObject()->set_active(false);
    } else {
        label->set_text("<" + Engine::UI::EscapeMarkup(name) + ">");
        label->sceneObject()->set_active(true);
    }
    // The title sits 5 units above the guild label, or at (0, 5, 0) when there is no guild text.
    if (Engine::UI::Sprite* title = m_title.Get())
        title->transform()->set_localPosition(label->text().empty() ? Engine::Vector3{0, 5, 0}
                                                                    : label->transform()->localPosition() +
                                                                          Engine::Vector3{0, 5, 0});
    // Guild membership is one of the inputs to the name colour, so the colour is worked out again.
    ChangeNameColorByPkValue(m_info);
}

namespace {

// Tests band i with both ends included: for {10, 20} the values 10 and 20 match and 21 does not. A
// missing or short band matches nothing.
bool InBand(const std::vector<std::vector<std::int32_t>>& bands, std::size_t i, std::int32_t v) {
    return i < bands.size() && bands[i].size() >= 2 && bands[i][0] <= v && v <= bands[i][1];
}

bool InOwnTeam(std::int64_t id) {
    return UnitHooks::InTeamRecord()(id);
}

}  // namespace

// Colours the name by PK value, guild and team, and switches the team mark along the way. The
// first rule that fits wins, so the order of the branches is the order of precedence.
void OtherPlayerHead::ChangeNameColorByPkValue(GameCharacterInfo* info) {
    if (!m_info || !info)
        return;
    // The head adopts the record it was given; every later step reads it through this pointer,
    // which must stay valid as long as the head uses it.
    m_info = info;
    Engine::UI::Label* label = m_name.Get();
    if (!label)
        return;
    const GamePlayerInfo& own = GameHelpers::playerInfo();
    const bool self = info->m_ID == own.m_ID;
    const bool sameGuild = !info->m_leagueName.empty() && info->m_leagueName == own.m_leagueName;
    auto showTeam = [this](bool b) {
        if (Engine::SceneObject* team = m_teamObj.Get())
            team->set_active(b);
    };
    // In this state of the own player the name shows just two sides: the player and guildmates in
    // blue, everyone else in orange. PK bands are ignored, and the team mark stays as it was.
    if (own.m_pkState == 6) {
        label->set_color(Hex(self || sameGuild ? "0F89E8" : "FF800A"));
        return;
    }
    const auto& bands = GameHelpers::instance().PkValueInterval();
    // For a guildmate the team mark follows membership both ways, while the colour depends on the
    // second band alone: red inside it, blue outside.
    if (sameGuild && !self) {
        showTeam(InOwnTeam(info->m_ID));
        RepositionRow();
        label->set_color(InBand(bands, 1, info->m_pkValue) ? Hex("FF0000") : Hex("0F89E8"));
        return;
    }
    // The bands come before the team test, so a teammate whose value lies in either band gets the
    // band's colour and the team mark is left unchanged.
    if (InBand(bands, 0, info->m_pkValue)) {
        label->set_color(Hex("554E3F"));
    } else if (InBand(bands, 1, info->m_pkValue)) {
        label->set_color(Hex("FF0000"));
    } else if (!self && InOwnTeam(info->m_ID)) {
        // The row is laid out again after the mark changes, because showing or hiding the mark
        // shifts its neighbours.
        showTeam(true);
        label->set_color(Hex("20A60A"));
        RepositionRow();
    } else if (info->m_pkValue != 0) {
        // the colour it had stays
    } else if (!self || info->m_leagueName.empty()) {
        // Reached with a PK value of 0 by someone outside both team and guild, or by the own
        // player without a guild; a mark left from an earlier team is removed here.
        label->set_color(Hex("E2E2E2"));
        showTeam(false);
        RepositionRow();
    } else {
        // What remains is the own player in a guild, drawn in the same blue as the guildmates.
        label->set_color(Hex("0F89E8"));
    }
}

// Values below 1 hide the badge, which is how Reset clears it with -1.
void OtherPlayerHead::SetVIPValue(std::int32_t v) {
    Engine::UI::Label* label = m_vip.Get();
    if (!label)
        return;
    if (v < 1) {
        label->sceneObject()->set_active(false);
    } else {
        // The background widens for a second digit: 48 for level 9, 64 for level 10.
        if (Engine::UI::Sprite* bg = m_VipDi.Get())
            bg->set_width(v < 10 ? 48 : 64);
        label->set_text(Format("V{0}", v));
        label->sceneObject()->set_active(true);
    }
    RepositionRow();
}

void OtherPlayerHead::RepositionRow() {
    if (Engine::UI::Table* row = m_table.Get())
        row->Reposition();
}

// Shows the title sprite for a title id and stacks guild name, title and mine grid upwards. An id
// without a row hides the title and lowers the grid into its place.
void OtherPlayerHead::SetTitle(std::int32_t titleID) {
    Engine::UI::Sprite* title = m_title.Get();
    if (!title)
        return;
    Engine::UI::Label* guild = m_facName.Get();
    Engine::SceneObject* mines = m_mineGrid.Get();
    const Engine::Vector3 guildAt = guild ? guild->transform()->localPosition() : Engine::Vector3{};
    const bool guildText = guild && !guild->text().empty();
    const TitleDef* row = TitleDefManagerInstance::instance().GetDataByID(titleID);
    if (!row) {
        title->set_spriteName("");
        title->sceneObject()->set_active(false);
        // With no title between them, the mines stand 40 above the guild name, or 40 above the
        // origin when there is no guild text.
        if (mines)
            mines->transform()->set_localPosition((guildText ? guildAt : Engine::Vector3{}) +
                                                  Engine::Vector3{0, 40, 0});
        return;
    }
    GameHelpers::SetTitleSprite(*row, title, m_titleAnim.Get(), true);
    const TitleDefExtra* extra = TitleDefManagerInstance::instance().GetExtraDataByID(titleID);
    // The first extra sprite wins over the second: 0 if it is set, else 1 if the second is, else
    // -1, also when there is no extra row. The value selects the height below.
    const int kind = extra && extra->Sprite(0) ? 0 : extra && extra->Sprite(1) ? 1 : -1;
    // Taken after the sprite is assigned and before its size changes, so the proportions survive:
    // a 200 by 100 sprite of kind 0 gets height 80 and width 160. A height of 0 falls back to a
    // square.
    const float ratio =
        title->height() > 0 ? static_cast<float>(title->width()) / static_cast<float>(title->height()) : 1.0f;
    const int height = kind == 0 ? 80 : kind == 1 ? 105 : 90;
    title->set_height(height);
    title->set_width(static_cast<int>(static_cast<float>(height) * ratio));
    title->sceneObject()->set_active(true);
    // A visible guild name lifts the title and mines above it; a hidden label lets them start from
    // the origin. With no guild label, or an active one without text, neither branch applies and
    // the positions stay as they are.
    if (guild && guildText && guild->sceneObject()->active()) {
        title->transform()->set_localPosition(guildAt + Engine::Vector3{0, 5, 0});
        if (mines)
            mines->transform()->set_localPosition(guildAt + Engine::Vector3{0, 80, 0});
    } else if (guild && !guild->sceneObject()->active()) {
        title->transform()->set_localPosition({0, 5, 0});
        if (mines)
            mines->transform()->set_localPosition({0, 80, 0});
    }
    // The title switch is meant for other players' heads, so the own title is shown whatever it
    // says. A head without a record counts as another player's.
    const bool other = !m_info || m_info->m_ID != GameHelpers::playerInfo().m_ID;
    if (!MapHidesNothing() && other && LocallySaveFile::HasInstance())
        title->sceneObject()->set_active(LocallySaveFile::instance().ShowTitle());
    else
        title->sceneObject()->set_active(true);
}

void OtherPlayerHead::SetIsShowTitle(bool show) {
    Engine::UI::Sprite* title = m_title.Get();
    // A head whose sprite has no name has no title to show, and must not have an empty one
    // switched on by the setting.
    if (!title || MapHidesNothing() || title->spriteName().empty())
        return;
    title->sceneObject()->set_active(show);
}

void OtherPlayerHead::SetBindShow(bool show) {
    if (!MapHidesNothing())
        sceneObject()->set_active(show);
}

// A null list hides the grid at once and leaves the items untouched; an empty list keeps the grid
// active but clears and hides each item.
void OtherPlayerHead::SetMine(const std::vector<ProtoNetWorkMessage::mine>* mines) {
    Engine::SceneObject* grid = m_mineGrid.Get();
    if (!mines) {
        if (grid)
            grid->set_active(false);
        return;
    }
    if (grid)
        grid->set_active(true);
    const int count = static_cast<int>(mines->size());
    if (!mineItemList.empty())
        GameHelpers::Constitute(mineItemList, count, false);
    // At most 12 mines are visible. With 15 mines and as many items, items 0 to 11 are shown,
    // while 12 to 14 are filled but stay hidden.
    constexpr std::size_t kShown = 12;
    for (std::size_t i = 0; i < mineItemList.size(); ++i) {
        MineItem* item = mineItemList[i].Get();
        if (!item)
            continue;
        // The item keeps a plain pointer back to this head, renewed on every call.
        item->playerHead = this;
        if (i < mines->size()) {
            item->Set((*mines)[i]);
            item->sceneObject()->set_active(i < kShown);
        } else {
            item->Clear();
            item->sceneObject()->set_active(false);
        }
    }
    // The layout runs last, after the loop has settled which items are active.
    if (grid)
        if (auto* layout = grid->GetComponent<Engine::UI::Grid>())
            layout->Reposition();
}

// Brings the enemy mark into line with the enemy list, touching the object only when its state
// differs, then lays the row out again.
void OtherPlayerHead::CheckEnemy() {
    Engine::UI::Sprite* mark = m_Enemy.Get();
    if (!m_info || !mark)
        return;
    const bool listed = UnitHooks::IsEnemy()(m_info->m_ID);
    Engine::SceneObject* o = mark->sceneObject();
    if (!o->active() && listed)
        o->set_active(true);
    else if (o->active() && !listed)
        o->set_active(false);
    RepositionRow();
}

// An id of 0 means that the whole list may have changed, so every head checks itself; otherwise
// just the head of that player does.
void OtherPlayerHead::UpdateEnemy(std::int64_t playerId) {
    if (playerId == 0 || (m_info && playerId == m_info->m_ID))
        CheckEnemy();
}

void OtherPlayerHead::OnSetTeamName() {
    ChangeNameColorByPkValue(m_info);
}

void OtherPlayerHead::OnSetTeamName(const TeamMembers& members, std::int64_t leaderId) {
    (void)members, (void)leaderId;
    ChangeNameColorByPkValue(m_info);
}

// The flag makes a second call harmless: without it each event would be registered twice and its
// handler run twice. An event added here needs its counterpart in OnDestroy.
void OtherPlayerHead::OnCreate() {
    if (m_subscribed)
        return;
    m_subscribed = true;
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::BindLeagueChange, this, &OtherPlayerHead::OnLeague);
    ui.AddEvent(UIEventEnum::BindEnemy, this, &OtherPlayerHead::UpdateEnemy);
    ui.AddEvent(UIEventEnum::OtherHeadHpShowOrHide, this, &OtherPlayerHead::OnSelection);
    ui.AddEvent(UIEventEnum::ChatQiPao, this, &OtherPlayerHead::OnChatEvent);
    GameSpace::GameEventManager& game = GEM::instance();
    game.AddEvent(GameSpace::GameEventEnum::Team_Info, this, &OtherPlayerHead::OnTeamInfo);
    // OnSetTeamName is overloaded, so the cast names the version without parameters; OnDestroy
    // must name the same one for the removal to match.
    game.AddEvent(GameSpace::GameEventEnum::Team_Dismiss, this,
                  static_cast<void (OtherPlayerHead::*)()>(&OtherPlayerHead::OnSetTeamName));
    UISystemSettingBroadcastEvent& settings = UISSBE::instance();
    settings.AddEvent(SettingBroadcast::SetHeadBindTitle, this, &OtherPlayerHead::SetIsShowTitle);
    settings.AddEvent(SettingBroadcast::BindShowHide, this, &OtherPlayerHead::SetBindShow);
}

void OtherPlayerHead::OnDestroy() {
    if (m_subscribed) {
        m_subscribed = false;
        // At shutdown a manager may be gone before the heads, so each is asked for only if it
        // still exists.
        if (UIEM::HasInstance()) {
            UIEventManager& ui = UIEM::instance();
            ui.RemoveEvent(UIEventEnum::BindLeagueChange, this, &OtherPlayerHead::OnLeague);
            ui.RemoveEvent(UIEventEnum::BindEnemy, this, &OtherPlayerHead::UpdateEnemy);
            ui.RemoveEvent(UIEventEnum::OtherHeadHpShowOrHide, this, &OtherPlayerHead::OnSelection);
            ui.RemoveEvent(UIEventEnum::ChatQiPao, this, &OtherPlayerHead::OnChatEvent);
        }
        if (GEM::HasInstance()) {
            GameSpace::GameEventManager& game = GEM::instance();
            game.RemoveEvent(GameSpace::GameEventEnum::Team_Info, this, &OtherPlayerHead::OnTeamInfo);
            game.RemoveEvent(GameSpace::GameEventEnum::Team_Dismiss, this,
                             static_cast<void (OtherPlayerHead::*)()>(&OtherPlayerHead::OnSetTeamName));
        }
        if (UISSBE::HasInstance()) {
            UISystemSettingBroadcastEvent& settings = UISSBE::instance();
            settings.RemoveEvent(SettingBroadcast::SetHeadBindTitle, this, &OtherPlayerHead::SetIsShowTitle);
            settings.RemoveEvent(SettingBroadcast::BindShowHide, this, &OtherPlayerHead::SetBindShow);
        }
    }
    AttackableObjHead::OnDestroy();
}

// Hides the bar when the selection is cleared. A new selection changes nothing here; the bar
// appears with the next hit, through CheckHPObjState.
void OtherPlayerHead::OnSelection(Engine::Ref<MessageCharacterController> selected) {
    if (!selected.Get())
        ShowHpObj(nullptr);
}

void OtherPlayerHead::OnChatEvent(std::int32_t channel, std::string text, std::int64_t senderId) {
    // The player's own head draws its own bubbles.
    if (m_info && m_info->m_ID == GameHelpers::playerInfo().m_ID)
        return;
    OnChatQiPao(channel, text, senderId);
}

// Used when a monster or carriage is drawn with a player's head. At full health, or without a
// valid maximum, the sprites stay untouched; otherwise the bar shows the share that is left, such
// as 0.3 for 30 of 100.
void OtherPlayerHead::UpdateHp() {
    Engine::UI::Sprite* hp = m_hp.Get();
    if (!m_info || !hp)
        return;
    const bool kind =
        m_info->m_objType == eObjectType::NTYPE_MONSTER || m_info->m_objType == eObjectType::NTYPE_CARRIAGE;
    if (!kind || m_info->m_HP == m_info->m_maxHP || m_info->m_maxHP <= 0)
        return;
    if (Engine::UI::Sprite* bed = m_hpbed.Get())
        bed->set_fillAmount(1);
    hp->set_fillAmount(static_cast<float>(m_info->m_HP) / static_cast<float>(m_info->m_maxHP));
    hp->sceneObject()->set_active(true);
}

void OtherPlayerHead::Reset() {
    ClearHurt();
    SetVIPValue(-1);
    SetMine(nullptr);
    if (Engine::UI::Sprite* title = m_title.Get())
        title->set_spriteName("");
    // The base version is called on purpose: this class's SetName would fill guild, title and
    // mines again from the record.
    ObjectHead::SetName("");
    if (Engine::UI::Sprite* hp = m_hp.Get()) {
        hp->set_fillAmount(0);
        if (Engine::UI::Sprite* bed = m_hpbed.Get())
            bed->set_fillAmount(0);
        hp->sceneObject()->set_active(false);
    }
}

void OtherPlayerHead::ShowHurt(std::int32_t type, std::int32_t num, std::int64_t casterID) {
    AttackableObjHead::ShowHurt(type, num, casterID);
    CheckHPObjState();
}

void OtherPlayerHead::ShowHurt(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) {
    AttackableObjHead::ShowHurt(num, IsMainCharacter, casterID);
    CheckHPObjState();
}

// Shows the health bar only over the selected unit and never over the own player, then starts the
// trail from wherever the bed stands.
void OtherPlayerHead::CheckHPObjState() {
    Engine::UI::Sprite* hp = m_hp.Get();
    if (!hp || !m_info)
        return;
    const MessageCharacterController* selected =
        GameGlobalData::HasInstance() ? GameGlobalData::instance().m_seleteChatacter().Get() : nullptr;
    // The selection is matched by record address, so a different record holding the same id would
    // not count.
    const bool shown = selected && m_info->m_ID != GameHelpers::playerInfo().m_ID && selected->m_info &&
                       selected->m_info.get() == m_info;
    if (!shown) {
        hp->sceneObject()->set_active(false);
        return;
    }
    hp->sceneObject()->set_active(true);
    hp->set_fillAmount(
        m_info->m_maxHP > 0 ? static_cast<float>(m_info->m_HP) / static_cast<float>(m_info->m_maxHP) : 0.0f);
    // The bed keeps the level the old trail had reached. If it stood at 0.8 and the bar drops to
    // 0.5, the new gap is 0.3 and each step takes 0.012.
    StopTrail();
    StartTrail(hp, m_hpbed.Get(), true);
}

void OtherPlayerHead::ShowHpObj(CharacterBase* selected) {
    if (!selected)
        if (Engine::UI::Sprite* hp = m_hp.Get())
            hp->sceneObject()->set_active(false);
}

// The chat event reaches every subscribed head; the sender's id picks the one that draws the
// bubble.
void OtherPlayerHead::OnChatQiPao(std::int32_t channel, const std::string& text, std::int64_t senderId) {
    if (!m_info || senderId != m_info->m_ID)
        return;
    Engine::UI::Label* label = m_SMSLabel.Get();
    if (label) {
        const auto kind = static_cast<ChatChannel_Type>(channel);
        label->set_color(kind == ChatChannel_Type::Faction ? CONST::CFaction
                         : kind == ChatChannel_Type::Team  ? CONST::CTeam
                                                           : Engine::Color{1, 1, 1, 1});
    }
    // Rewound before the bubble becomes active, so that a new message does not appear with the
    // alpha the last fade ended on.
    Engine::UI::TweenAlpha* fade = m_SMSAni.Get();
    if (fade)
        fade->ResetToBeginning();
    if (Engine::SceneObject* bubble = m_SMS.Get())
        bubble->set_active(true);
    if (fade)
        fade->PlayForward();
    // Chat is typed by players, so its markup is escaped and shown as plain characters.
    if (label)
        label->set_text(Engine::UI::EscapeMarkup(text));
}

// Ends the bubble and empties its text, so the next one cannot show an old message.
void OtherPlayerHead::OnChatQiPaoAniEnd() {
    if (Engine::SceneObject* bubble = m_SMS.Get())
        bubble->set_active(false);
    if (Engine::UI::Label* label = m_SMSLabel.Get())
        label->set_text("");
}

// Monsters, pets and carriages.

void MonsterHead::UpdateHp() {
    // The rules match those of the player's head: monsters and carriages only, and nothing changes
    // at full health, so an unhurt unit shows no bar after Reset.
    Engine::UI::Sprite* hp = m_hp.Get();
    if (!m_info || !hp)
        return;
    const bool kind =
        m_info->m_objType == eObjectType::NTYPE_MONSTER || m_info->m_objType == eObjectType::NTYPE_CARRIAGE;
    if (!kind || m_info->m_HP == m_info->m_maxHP || m_info->m_maxHP <= 0)
        return;
    if (Engine::UI::Sprite* bed = m_hpbed.Get())
        bed->set_fillAmount(1);
    hp->set_fillAmount(static_cast<float>(m_info->m_HP) / static_cast<float>(m_info->m_maxHP));
    hp->sceneObject()->set_active(true);
}

void MonsterHead::SetName(const std::string& name) {
    Engine::UI::Label* label = m_name.Get();
    ObjectHead::SetName(name);
    UpdateHp();
    if (!label || !m_info)
        return;
    // A neutral default for the kinds the switch does not recolour; the cases below overwrite it.
    label->set_color(Hex("E2E2E2"));
    switch (m_info->m_objType) {
        case eObjectType::NTYPE_CARRIAGE:
            // Green marks the player's own carriage, yellow another's.
            label->set_color(Hex(m_info->m_ismine ? "00FF00" : "FFEB04"));
            break;
        case eObjectType::NTYPE_PET:
            // A pet's colour goes into the text as a tag closed by [-], replacing the plain name
            // set above. A pet that is not registered keeps that plain name.
            if (PetManager::HasInstance())
                if (PetBase* pet = PetManager::instance().Find(m_info->m_ID))
                    label->set_text((pet->m_petType == 3 ? "[00FFDF]" : "[15A3DD]") + name + "[-]");
            break;
        case eObjectType::NTYPE_MONSTER: {
            const MonsterPropertyDef* row =
                MonsterPropertyDefManagerInstance::instance().GetDataByID(m_info->m_configID);
            // A missing row counts as type 0, which has no entry below and so takes the last
            // colour, like other unlisted types.
            const int type = row ? row->m_monster_type : 0;
            const char* colour = type == 1    ? "C9CACF"
                                 : type == 2  ? "09E127"
                                 : type == 3  ? "E8DB0F"
                                 : type == 25 ? "FF00FF"
                                              : "D71212";
            label->set_color(Hex(colour));
            break;
        }
        default:
            break;
    }
    const std::int64_t own = GameHelpers::playerInfo().m_ID;
    // The pet switch covers units owned by someone else. A unit with no master (0) or with the
    // player as its master stays visible.
    if (!MapHidesNothing() && m_info->m_MasterID != 0 && m_info->m_MasterID != own &&
        LocallySaveFile::HasInstance())
        sceneObject()->set_active(LocallySaveFile::instance().ShowPetBind());
    else
        sceneObject()->set_active(true);
}

void MonsterHead::Reset() {
    ClearHurt();
    // The trail stops before the bed is zeroed; a task still running would go on subtracting from
    // the cleared bed.
    StopTrail();
    if (Engine::UI::Sprite* hp = m_hp.Get()) {
        hp->set_fillAmount(0);
        hp->sceneObject()->set_active(false);
    }
    if (Engine::UI::Sprite* bed = m_hpbed.Get())
        bed->set_fillAmount(0);
}

// Shows the bar after a hit, selected or not, unlike the player's head. Units that are neither
// monster nor carriage, pets among them, get no bar.
void MonsterHead::ShowBar() {
    Engine::UI::Sprite* hp = m_hp.Get();
    if (!m_info || !hp)
        return;
    if (m_info->m_objType != eObjectType::NTYPE_MONSTER && m_info->m_objType != eObjectType::NTYPE_CARRIAGE)
        return;
    Engine::UI::Sprite* bed = m_hpbed.Get();
    // The bed starts from full on every hit, so the trail shows all the health lost so far: at 60
    // of 100 it sinks from 1.0 to 0.6.
    if (bed)
        bed->set_fillAmount(1);
    hp->sceneObject()->set_active(true);
    hp->set_fillAmount(
        m_info->m_maxHP > 0 ? static_cast<float>(m_info->m_HP) / static_cast<float>(m_info->m_maxHP) : 0.0f);
    StopTrail();
    // The last argument is false, so an empty bar stays visible when the trail ends.
    StartTrail(hp, bed, false);
}

void MonsterHead::ShowHurt(std::int32_t type, std::int32_t num, std::int64_t casterID) {
    // The plain ShowHurt of the base reads this font; the typed one uses its own font for each
    // kind.
    myShowFont = m_HitFont;
    AttackableObjHead::ShowHurt(type, num, casterID);
    ShowBar();
}

void MonsterHead::ShowHurt(std::int32_t num, bool IsMainCharacter, std::int64_t casterID) {
    myShowFont = m_HitFont;
    AttackableObjHead::ShowHurt(num, IsMainCharacter, casterID);
    ShowBar();
}

// Applies the pet switch while the game runs. Heads of the player's own pets are spared, and a
// head without a record follows the switch.
void MonsterHead::PetBindShowHide(bool show) {
    if (MapHidesNothing())
        return;
    if (!m_info || m_info->m_MasterID != GameHelpers::playerInfo().m_ID)
        sceneObject()->set_active(show);
}

void MonsterHead::OnCreate() {
    if (m_subscribed)
        return;
    m_subscribed = true;
    UIEM::instance().AddEvent(UIEventEnum::BindMonsterHpInfoChang, this, &MonsterHead::ChangeHpInfo);
    UISSBE::instance().AddEvent(SettingBroadcast::PetBindShowHide, this, &MonsterHead::PetBindShowHide);
}

void MonsterHead::OnDestroy() {
    if (m_subscribed) {
        m_subscribed = false;
        if (UIEM::HasInstance())
            UIEM::instance().RemoveEvent(UIEventEnum::BindMonsterHpInfoChang, this,
                                         &MonsterHead::ChangeHpInfo);
        if (UISSBE::HasInstance())
            UISSBE::instance().RemoveEvent(SettingBroadcast::PetBindShowHide, this,
                                           &MonsterHead::PetBindShowHide);
    }
    AttackableObjHead::OnDestroy();
}

// Acts only when the two values are equal, filling bar and bed together so that no trail is left
// showing; a partial value is ignored.
void MonsterHead::ChangeHpInfo(std::int32_t hp, std::int32_t maxhp) {
    if (hp != maxhp)
        return;
    if (Engine::UI::Sprite* bar = m_hp.Get())
        bar->set_fillAmount(1);
    if (Engine::UI::Sprite* bed = m_hpbed.Get())
        bed->set_fillAmount(1);
}

// NPCs.

void NPCHead::SetState(std::int32_t state) {
    Engine::UI::Sprite* mark = m_state.Get();
    if (!mark)
        return;
    // States 1 to 4 use the sprite ids 4 to 7; any other state, including 0, hides the mark.
    if (state >= 1 && state <= 4) {
        mark->set_spriteName(GameHelpers::SpriteName(state + 3));
        // Sized to the sprite before it is placed, because the position below depends on the
        // mark's width.
        mark->MakePixelPerfect();
        // Beside the name, on its line: above it the mark would stand where the map's name banner
        // and the top buttons lie over an NPC near the top of the screen.
        if (Engine::UI::Label* name = m_name.Get()) {
            const Engine::Vector3 at = name->transform()->localPosition();
            const float half = name->printedSize().x / 2;
            // For a name at x 0 printed 80 wide and a mark 20 wide, x is 0 - 40 - 6 - 10 = -56.
            // With both centred, the mark ends at -46, a gap of 6 before the name starts at -40.
            mark->transform()->set_localPosition(
                {at.x - half - kMarkGap - static_cast<float>(mark->width()) / 2, at.y, at.z});
        }
        mark->sceneObject()->set_active(true);
        return;
    }
    mark->sceneObject()->set_active(false);
}

// Clears the task mark alone; the name stays until SetName or ClearName changes it.
void NPCHead::Reset() {
    if (Engine::UI::Sprite* mark = m_state.Get()) {
        mark->set_spriteName("");
        mark->sceneObject()->set_active(false);
    }
}

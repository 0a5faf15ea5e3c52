/*
 * Runs the revive prompt: what its three buttons do, what the next revive costs, and the countdown
 * that sends a request if the player does not act. Callers come in through PlayerHooks; SetHint
 * parks their actions and text in static fields and raises BLL_UI_ReviveHint, which the content
 * object answers by refilling its widgets. An event raised before that object has subscribed is
 * lost to it, so OnStart raises the same event once the layout has loaded, and the refill then
 * reads the parked values. Requests go to the map server, and nothing here waits for a reply.
 */
#include "ui/hud/UIReviveHint.h"

#include <algorithm>

#include "config/LanguageManager.h"
#include "config/eConstDefine.h"
#include "core/LayerDefault.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/SpriteArray.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"

const Engine::ClassInfo<UIReviveHint> UIReviveHint::s_class = Engine::ClassInfo<UIReviveHint>("UIReviveHint");

// The strings are the names given to the registry. Renaming a member does not change its string,
// so the two have to be kept in step by hand.
const Engine::ClassInfo<ReviveHint> ReviveHint::s_class =
    Engine::ClassInfo<ReviveHint>("ReviveHint")
        .Field("m_exitButton", &ReviveHint::m_exitButton)
        .Field("m_centerButtonObj", &ReviveHint::m_centerButtonObj)
        .Field("m_centerButton", &ReviveHint::m_centerButton)
        .Field("m_centerSprite", &ReviveHint::m_centerSprite)
        .Field("m_leftButtonObj", &ReviveHint::m_leftButtonObj)
        .Field("m_leftButton", &ReviveHint::m_leftButton)
        .Field("m_leftSprite", &ReviveHint::m_leftSprite)
        .Field("m_rightButtonObj", &ReviveHint::m_rightButtonObj)
        .Field("m_rightButton", &ReviveHint::m_rightButton)
        .Field("m_rightSprite", &ReviveHint::m_rightSprite)
        .Field("m_rememberToggle", &ReviveHint::m_rememberToggle)
        .Field("m_toggle", &ReviveHint::m_toggle)
        .Field("m_normalRevivePriceLabel", &ReviveHint::m_normalRevivePriceLabel)
        .Field("m_qiangLiRevivePriceLabel", &ReviveHint::m_qiangLiRevivePriceLabel)
        .Field("m_text", &ReviveHint::m_text)
        .Field("m_tips", &ReviveHint::m_tips)
        .Field("m_array", &ReviveHint::m_array)
        .Field("m_reviveTips", &ReviveHint::m_reviveTips)
        .Method("LeftButtonOnClick", &ReviveHint::LeftButtonOnClick)
        .Method("CenterButtonOnClick", &ReviveHint::CenterButtonOnClick)
        .Method("RightButtonOnClick", &ReviveHint::RightButtonOnClick)
        .Method("ToggleChange", &ReviveHint::ToggleChange)
        .Method("ExitButtonOnClick", &ReviveHint::ExitButtonOnClick)
        .Method("TouchExitOnClick", &ReviveHint::TouchExitOnClick)
        .Method("Resurgence", &ReviveHint::Resurgence)
        .Method("StrongResurgence", &ReviveHint::StrongResurgence);

ReviveHint::Action ReviveHint::g_leftEvent;
ReviveHint::Action ReviveHint::g_centerEvent;
ReviveHint::Action ReviveHint::g_rightEvent;
bool ReviveHint::g_toggle = false;
std::string ReviveHint::g_toggleLabel;
std::function<void(bool)> ReviveHint::g_toggleEvent;
std::string ReviveHint::g_text;
bool ReviveHint::m_autoSend = false;

namespace {

void SendRecover(int type) {
    ProtoNetWorkMessage::c2gs_recover_life req;
    req.set_recover_type(type);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_recover_life);
}

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object)
        object->set_active(shown);
}

// The sound plays even for a button without an action. Calling an empty std::function would throw,
// hence the test.
void ClickSound(const ReviveHint::Action& action) {
    AudioPlayHelper::PlaySFX(ReviveHint::kButtonSound);
    if (action)
        action();
}

}  // namespace

// --- the window ---

std::int32_t UIReviveHint::InPlacePrice() {
    // Reads the price row afresh, so a price can be had with no window open; the window's labels
    // use the copies taken in OnCreate.
    return ReviveHint::PriceAt(ReviveHint::ReadPrices(static_cast<int>(eConstDefine::NormalRevive)),
                               GameHelpers::playerData().YuanDiReviveCount());
}

std::int32_t UIReviveHint::ForcedPrice() {
    return ReviveHint::PriceAt(ReviveHint::ReadPrices(static_cast<int>(eConstDefine::QiangLiRevive)),
                               GameHelpers::playerData().QiangLiReviveCount());
}

// The four fields are written before the event goes out, because the handler reads them at once.
// They are static, so a new call replaces the choices of the previous one.
void UIReviveHint::SetHint(Action left, Action center, Action right, const std::string& textTip) {
    ReviveHint::g_leftEvent = std::move(left);
    ReviveHint::g_centerEvent = std::move(center);
    ReviveHint::g_rightEvent = std::move(right);
    ReviveHint::g_text = textTip;
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_ReviveHint);
}

void UIReviveHint::OnStart() {
    LoadLayout(Name, Name, [](bool ok, Engine::SceneObject*) {
        if (ok)
            UIEM::instance().OnEvent(UIEventEnum::BLL_UI_ReviveHint);
    });
}

// --- the content ---

void ReviveHint::ResetShared() {
    g_leftEvent = nullptr;
    g_centerEvent = nullptr;
    g_rightEvent = nullptr;
    g_toggle = false;
    g_toggleLabel.clear();
    g_toggleEvent = nullptr;
    g_text.clear();
    m_autoSend = false;
}

std::array<std::int32_t, ReviveHint::kPrices> ReviveHint::ReadPrices(int constId) {
    // Starts as all zeros, so places past the end of a short row cost 0. A row of 10, 20, 30 fills
    // three places: PriceAt then gives 30 for count 2 and 0 for count 5.
    std::array<std::int32_t, kPrices> prices{};
    const auto list = GameHelpers::GetConstIntList(static_cast<eConstDefine>(constId));
    if (!list)
        return prices;
    const std::size_t n = std::min<std::size_t>(list->size(), kPrices);
    std::copy_n(list->begin(), n, prices.begin());
    return prices;
}

std::int32_t ReviveHint::PriceAt(const std::array<std::int32_t, kPrices>& prices, std::int32_t count) {
    // The counters stop at 9; a larger one from a stale save still reads the last price.
    const std::int32_t index = std::clamp<std::int32_t>(count, 0, kPrices - 1);
    // A count of 12 reads index 9 and a negative count reads index 0, so the subscript stays
    // inside the array.
    return prices[static_cast<std::size_t>(index)];
}

// The price rows are read once here and kept for the life of this object; a refill reads only the
// player's counters anew.
void ReviveHint::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::BLL_UI_ReviveHint, this, &ReviveHint::BLL_UI_ReviveHint);
    m_yuanDiRevivePriceArr = ReadPrices(static_cast<int>(eConstDefine::NormalRevive));
    m_qiangLiRevivePriceArr = ReadPrices(static_cast<int>(eConstDefine::QiangLiRevive));
}

void ReviveHint::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::BLL_UI_ReviveHint, this, &ReviveHint::BLL_UI_ReviveHint);
}

// Can run more than once for one opening, from SetHint and again from the finished load. Widget
// state is therefore set outright rather than toggled, and each run restarts the countdown.
void ReviveHint::BLL_UI_ReviveHint() {
    if (UIReviveHint* window = UIManager::instance().GetUI<UIReviveHint>())
        if (Engine::SceneObject* object = window->sceneObject(); object && object->active())
            UICommon::UICommonMethod::SetLayer(object, LayerDefault::UILayer);
    AudioPlayHelper::PlaySFX(kFillSound);
    SetShown(m_exitButton.Get(), true);
    SetShown(m_leftButtonObj.Get(), true);
    SetShown(m_centerButtonObj.Get(), true);
    SetShown(m_rightButtonObj.Get(), true);
    const std::string red = m_array ? (*m_array)[UICommonHintSprite::ReviveRed] : std::string();
    // Button and sprite are tested separately, so either may be missing. The sprite name is set
    // before MakePixelPerfect so that the resize works on the new picture.
    for (const auto& [sprite, button] : {std::pair{m_leftSprite.Get(), m_leftButton.Get()},
                                         std::pair{m_centerSprite.Get(), m_centerButton.Get()},
                                         std::pair{m_rightSprite.Get(), m_rightButton.Get()}}) {
        if (button)
            button->set_normalSprite(red);
        if (sprite) {
            sprite->set_spriteName(red);
            sprite->MakePixelPerfect();
        }
    }
    SetShown(m_rememberToggle.Get(), false);
    if (Engine::UI::Label* text = m_text.Get()) {
        text->set_text(g_text);
        SetShown(text->sceneObject(), true);
    }
    if (Engine::UI::Label* tips = m_tips.Get())
        SetShown(tips->sceneObject(), true);
    // The start point for OnUpdate's countdown. m_sent has to be cleared along with it, or a
    // refill after an expired countdown would reach zero again and send nothing.
    m_time = GameHelpers::serverTime();
    m_sent = false;
    if (Engine::UI::Label* hint = m_reviveTips.Get()) {
        const std::string* text = LanguageManager::instance().GetValueById(8865201);
        hint->set_text(text ? *text : std::string());
    }
    const PlayerData& player = GameHelpers::playerData();
    if (Engine::UI::Label* price = m_normalRevivePriceLabel.Get())
        price->set_text(std::to_string(PriceAt(m_yuanDiRevivePriceArr, player.YuanDiReviveCount())));
    if (Engine::UI::Label* price = m_qiangLiRevivePriceLabel.Get())
        price->set_text(std::to_string(PriceAt(m_qiangLiRevivePriceArr, player.QiangLiReviveCount())));
}

void ReviveHint::OnUpdate() {
    Engine::UI::Label* tips = m_tips.Get();
    // A missing or hidden tips label stops the countdown itself, not just its display: no
    // automatic request goes out while this returns early.
    if (!tips || !tips->sceneObject()->active())
        return;
    // Worked out from server time on each frame instead of summed, so slow frames cause no drift.
    // With m_time at 1000, a server time of 1012 leaves 18, while 1035 would give -5 and is held
    // at 0.
    const std::int64_t left = std::max<std::int64_t>(0, m_time + kSeconds - GameHelpers::serverTime());
    tips->set_text(Format(GameHelpers::Language(901120), left));
    // One request when the countdown ends, not one per frame until the revive closes the window.
    if (left == 0 && !m_sent) {
        m_sent = true;
        Resurgence();
    }
}

void ReviveHint::LeftButtonOnClick() {
    ClickSound(g_leftEvent);
}

void ReviveHint::CenterButtonOnClick() {
    ClickSound(g_centerEvent);
}

void ReviveHint::RightButtonOnClick() {
    ClickSound(g_rightEvent);
}

void ReviveHint::ToggleChange() {
    AudioPlayHelper::PlaySFX(kButtonSound);
    if (g_toggleEvent)
        g_toggleEvent(m_toggle ? m_toggle->value() : false);
}

void ReviveHint::ExitButtonOnClick() {
    Resurgence();
}

// Shared by the exit button and the expired countdown. The cached revive count is cleared whether
// or not a common hint was there to close.
void ReviveHint::Resurgence() {
    SendRecover(4);
    if (UICommonHint* hint = UIManager::instance().GetUI<UICommonHint>())
        if (hint->sceneObject() && hint->sceneObject()->active())
            UIManager::instance().CloseUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    GameHelpers::playerData().ClearCacheReviveCount();
}

// Sends the request only; unlike Resurgence it leaves the common hint and the cached revive count
// alone.
void ReviveHint::StrongResurgence() {
    SendRecover(7);
}

ORRIN_REGISTER {
    PlayerHooks::OpenReviveWindow().Set([](PlayerHooks::Action left, PlayerHooks::Action center,
                                           PlayerHooks::Action right, const std::string& text) {
        // If no window comes back, the shared fields keep their former actions and text.
        if (UIReviveHint* window =
                UIManager::instance().OpenUI<UIReviveHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            window->SetHint(left, center, right, text);
    });
    PlayerHooks::CloseReviveWindow().Set(
        [] { UIManager::instance().CloseUI<UIReviveHint>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
    PlayerHooks::InPlaceRevivePrice().Set([] { return UIReviveHint::InPlacePrice(); });
    PlayerHooks::ForcedRevivePrice().Set([] { return UIReviveHint::ForcedPrice(); });
    PlayerHooks::OpenRechargeForRevive().Set([] { UIHelper::OpenRechargeWnd<UIReviveHint>(true); });
}

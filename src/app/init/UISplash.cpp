/*
 * Shows start-up progress or a stop message on the splash label, and picks the picture behind it.
 * The first time the splash is enabled, it either keeps the scene's picture or hides it and starts
 * a routine that fetches another and shows it when loaded. Label and picture are looked up at each
 * use and skipped when absent, so progress and problems still reach the log without them.
 */
#include "app/init/UISplash.h"

#include <memory>
#include <string>

#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/ClassRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/WebRequest.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

ORRIN_CLASS(UISplash, "UISplash")
    .Field("m_lable", &UISplash::m_lable)
    .Field("m_texture", &UISplash::m_texture);

int UISplash::Percent(float per) {
    // Single precision, as the label always showed it: 0.3 gives 30, not 29.
    const float scaled = per * 100.0f;
    // There is no clamp: 0.999 gives 99, and 1.5 would give 150.
    return static_cast<int>(scaled);
}

void UISplash::SetPre(float per) {
    const std::string text = Format("Loading({0} %)", Percent(per));
    if (Engine::UI::Label* label = m_lable.Get())
        label->set_text(text);
    // Headless runs have no screen: the progress goes to the log as well.
    Engine::Log::Message("Splash " + text);
}

void UISplash::ShowProblem(const std::string& text) {
    if (Engine::UI::Label* label = m_lable.Get())
        label->set_text(text);
    Engine::Log::Error("Splash " + text);
}

void UISplash::OnEnable() {
    if (m_textureChosen)
        return;
    // Set before the choice is made, so enabling the splash again neither hides the picture nor
    // starts a second fetch.
    m_textureChosen = true;
    SetLoadingTexture();
}

void UISplash::SetLoadingTexture() {
    auto& sdk = Zenfold::SDK::ZSDKManager::instance();
    if (!sdk.UseSdk() && !StoreReviewMgr::IsInReview)
        return;
    if (Engine::UI::Texture* texture = m_texture.Get())
        texture->sceneObject()->set_active(false);
    StartRoutine(ReadData(sdk.GetLoadingTex()));
}

// The path is taken by value because the routine goes on over later frames, when the caller's
// string may be gone.
Engine::Routine UISplash::ReadData(std::string path) {
    std::shared_ptr<Engine::WebTransfer> www = Engine::WebRequest::Instance().Get(path);
    while (!www->isDone())
        co_await Engine::NextFrame{};
    // After a failed fetch the picture hidden by SetLoadingTexture stays hidden; the progress
    // label is not affected.
    if (www->hasError()) {
        DebugHelper::Log(DebugTypeEnum::OtherLog, "ReadData " + www->error());
        co_return;
    }
    // Looked up afresh, since frames may have passed while waiting.
    if (Engine::UI::Texture* texture = m_texture.Get()) {
        texture->set_mainTexture(path, texture->width(), texture->height());
        texture->sceneObject()->set_active(true);
    }
}

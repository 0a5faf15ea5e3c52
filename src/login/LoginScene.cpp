/*
 * Switches on the login scene's object when it is created and dresses the background when the
 * texture control starts. The picture and the stretch are independent: with a channel SDK in use,
 * a routine fetches the picture from the SDK's address and puts it on the renderer's material,
 * while the screen's ratio alone decides the scale.
 */
#include "login/LoginScene.h"

#include <memory>

#include "core/DebugHelper.h"
#include "helpers/WebPicture.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/ClassRegistry.h"
#include "platform/Device.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/WebRequest.h"

const Engine::ClassInfo<LogInScenceBG> LogInScenceBG::s_class =
    Engine::ClassInfo<LogInScenceBG>("LogInScenceBG")
        .Field("m_SceneObj", &LogInScenceBG::m_SceneObj)
        .Field("SeneMeshRender", &LogInScenceBG::SeneMeshRender);
const Engine::ClassInfo<LoginTextureControl> LoginTextureControl::s_class =
    Engine::ClassInfo<LoginTextureControl>("LoginTextureControl")
        .Field("m_meshrender", &LoginTextureControl::m_meshrender);

void LogInScenceBG::OnCreate() {
    if (Engine::SceneObject* scene = m_SceneObj.Get())
        scene->set_active(true);
}

void LoginTextureControl::OnStart() {
    auto& sdk = Zenfold::SDK::ZSDKManager::instance();
    if (sdk.UseSdk())
        StartRoutine(LoadTexture(sdk.GetLoginTex()));
    const auto& device = Engine::Device::Instance();
    // 2400x1080 is about 2.22 and stretches the width by a fifth; 1920x1080 is about 1.78 and
    // keeps its scale.
    if (Widens(device.ScreenWidth(), device.ScreenHeight()))
        transform()->set_localScale({1.2f, 1, 1});
}

Engine::Routine LoginTextureControl::LoadTexture(std::string address) {
    return FetchWebPicture(std::move(address), [this](const std::string& loaded) {
        // Looked up when the picture arrives, as the reference may be empty by then.
        if (Engine::Renderer* renderer = m_meshrender.Get())
            renderer->material()->set_mainTexture(loaded);
    });
}

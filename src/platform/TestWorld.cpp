/*
 * Builds and tears down a fresh engine around one test. The constructor puts the engine's static
 * state back to its defaults, makes a temporary folder pair and points the engine's paths at it;
 * the destructor takes this down again, objects first. That state belongs to the whole process, so
 * two of these alive together would reset each other's engine.
 */
#include "platform/TestWorld.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/AudioDevice.h"
#include "platform/Collider.h"
#include "platform/DebugGui.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/NavMesh.h"
#include "platform/Paths.h"
#include "platform/Prefs.h"
#include "platform/ProtectedStorage.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "platform/Singletons.h"
#include "platform/Time.h"
#include "platform/UrlOpener.h"
#include "platform/WebRequest.h"
#include "platform/World.h"
#include "platform/sdk/Channel.h"

namespace Engine {
namespace {

std::atomic<int> g_worlds{0};

void Write(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

}  // namespace

void TestWorld::ResetEngine() {
    // Objects first: their OnDestroy may still reach the services below.
    detail::World::Get().Reset();
    detail::Scheduler::Get().Reset();
    Loop::Reset();
    Time::Reset();
    Input::Reset();
    Layers::Reset();
    Scenes::Reset();
    NavMesh::Reset();
    Collider::ResetTriggers();
    Resources::Reset();
    WebRequest::Reset();
    AudioDevice::Reset();
    Device::Reset();
    Prefs::Reset();
    ProtectedStorage::Reset();
    UrlOpener::Reset();
    DebugGui::Reset();
    Sdk::Reset();
    // Has to come after Loop::Reset, which clears the pumps.
    Loop::AddEngineServicePumps();
}

TestWorld::TestWorld() {
    Log::SetEcho(false);
    Log::Clear();
    ResetEngine();
    ResetSingletons();
    Settings::Reset();
    // Process id and counter together keep folders apart: process 4711 makes orrin-world-4711-0,
    // then orrin-world-4711-1.
    m_root = std::filesystem::temp_directory_path() /
             ("orrin-world-" + std::to_string(::getpid()) + "-" + std::to_string(g_worlds++));
    // Process ids come round again, so a folder left behind by an earlier process is removed
    // before this one is filled.
    std::filesystem::remove_all(m_root);
    m_resources = m_root / "resources";
    m_data = m_root / "data";
    std::filesystem::create_directories(m_resources);
    std::filesystem::create_directories(m_data);
    Paths::SetResourceRoot(m_resources);
    Paths::SetPersistentData(m_data);
}

TestWorld::~TestWorld() {
    // Objects go before the singletons, because an OnDestroy may still ask for one. ResetEngine
    // then meets a scene that is already empty.
    detail::World::Get().Reset();
    ResetSingletons();
    ResetEngine();
    Settings::Reset();
    Paths::Reset();
    // With an error code, remove_all reports a file system failure instead of throwing, which in a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void TestWorld::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i)
        Loop::RunFrame(delta);
}

void TestWorld::WriteResource(std::string_view relativePath, std::string_view contents) const {
    Write(m_resources / relativePath, contents);
}

void TestWorld::WriteData(std::string_view relativePath, std::string_view contents) const {
    Write(m_data / relativePath, contents);
}

}  // namespace Engine

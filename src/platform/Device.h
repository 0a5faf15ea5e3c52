#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The kind of machine the client runs on. The numbers are fixed because stored data and the
// game's own checks compare them (the two editor values mark a development run).
enum class RuntimePlatform {
    MacEditor = 0,
    WindowsEditor = 7,
    IPhone = 8,
    Android = 11,
    LinuxDesktop = 13,
};

const char* ToString(RuntimePlatform platform);

enum class NetworkReachability {
    NotReachable,
    ViaCarrierData,
    ViaLocalNetwork,
};

const char* ToString(NetworkReachability reachability);

// What the client knows of the machine and asks of the application: platform, version,
// device identity, screen, network reachability, and the application's own switches (frame
// rate, sleep, background running), its quit request and its pause, resume and quit events.
//
// The machine-facing answers are virtual; the application switches and events are plain
// state shared by every implementation. Instance() answers the installed device (a
// DesktopDevice in the program). Until one is installed it is a TestDevice with its fixed
// defaults, so nothing is written to disk. Main thread only.
class Device {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    virtual ~Device();

    virtual RuntimePlatform Platform() const = 0;
    bool IsEditor() const;
    // Whether Escape is a back key the game answers: a phone's, or a desktop window's.
    bool HasBackKey() const { return m_backKey || Platform() == RuntimePlatform::Android; }
    void SetHasBackKey(bool has) { m_backKey = has; }
    // The application's version text, as deployed.
    virtual std::string Version() const = 0;
    // Random, made once and then stable for as long as the data folder lives.
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual std::string DeviceName() const = 0;
    virtual std::string DeviceModel() const = 0;
    // Empty when the machine has none.
    virtual std::string HostName() const = 0;
    // The device's own address on its network (IPv4 text); "127.0.0.1" when it has none.
    virtual std::string NetworkAddress() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual NetworkReachability InternetReachability() const = 0;

    // Switches the screen to this resolution; ScreenWidth and ScreenHeight answer it from then
    // on. Sizes below 1 are refused (false, nothing changes).
    bool SetResolution(int width, int height, bool fullScreen);
    bool FullScreen() const { return m_fullScreen; }

    // The folder written files go to; the same as Paths::PersistentData().
    std::filesystem::path PersistentDataPath() const;

    // Frames per second the program's loop paces to; -1 (the start value) leaves the loop at
    // its own default.
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }
    // kNeverSleep, kSystemSleepSetting (the start value) or seconds.
    int SleepTimeout() const { return m_sleepTimeout; }
    void SetSleepTimeout(int timeout) { m_sleepTimeout = timeout; }
    bool RunInBackground() const { return m_runInBackground; }
    void SetRunInBackground(bool run) { m_runInBackground = run; }
    int QualityLevel() const { return m_qualityLevel; }
    void SetQualityLevel(int level) { m_qualityLevel = level; }

    // The game asks to end the run; the program's loop ends after the frame and raises the
    // quit event.
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    // Listeners are removed by the handle they were added with. A listener added while an
    // event is raised hears the next one; one removed while it is raised is not called.
    using PauseListener = std::function<void(bool paused)>;
    using QuitListener = std::function<void()>;
    int AddPauseListener(PauseListener listener);
    void RemovePauseListener(int handle);
    int AddQuitListener(QuitListener listener);
    void RemoveQuitListener(int handle);

    // The program's driver (or a test) reports that the application went to the background
    // or came back. Listeners hear a change only, never the same state twice.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    // The application is ending: quit listeners are called, once per run.
    void RaiseQuitting();

    static Device& Instance();
    static void Install(std::unique_ptr<Device> device);
    static void Reset();

protected:
    // The resolution a device shows; called with sizes of 1 and more.
    virtual void ApplyScreenSize(int width, int height) = 0;

private:
    template <typename Fn>
    struct Entry {
        int handle;
        Fn fn;
    };
    template <typename Fn, typename... Args>
    static void Raise(std::vector<Entry<Fn>>& list, const char* what, Args... args);

    int m_targetFrameRate = -1;
    int m_sleepTimeout = kSystemSleepSetting;
    bool m_runInBackground = false;
    int m_qualityLevel = 0;
    bool m_fullScreen = false;
    bool m_quitRequested = false;
    bool m_quitRaised = false;
    bool m_paused = false;
    bool m_backKey = false;
    int m_nextHandle = 1;
    std::vector<Entry<PauseListener>> m_pauseListeners;
    std::vector<Entry<QuitListener>> m_quitListeners;
};

// This machine. The version and screen size are settings ("version", default "1.0.0";
// "screenWidth" x "screenHeight", default 1280x720), read when the device is made. The device
// id lives in a file of the engine's data folder. The network counts as a local network.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    RuntimePlatform Platform() const override { return RuntimePlatform::LinuxDesktop; }
    std::string Version() const override { return m_version; }
    std::string DeviceUniqueIdentifier() override;
    std::string DeviceName() const override;
    std::string DeviceModel() const override;
    std::string HostName() const override;
    std::string NetworkAddress() const override;
    int ScreenWidth() const override { return m_screenWidth; }
    int ScreenHeight() const override { return m_screenHeight; }
    NetworkReachability InternetReachability() const override { return NetworkReachability::ViaLocalNetwork; }

    static constexpr std::string_view kIdFileName = "device-id";

protected:
    void ApplyScreenSize(int width, int height) override {
        m_screenWidth = width;
        m_screenHeight = height;
    }

private:
    std::string m_version;
    int m_screenWidth = 1280;
    int m_screenHeight = 720;
    // The id is kept with the folder it was read from, so a new data folder gets its own.
    std::filesystem::path m_idFolder;
    std::string m_id;
};

// A device whose every answer tests set. Defaults: a Linux desktop, version "1.0.0", id
// "test-device-id", 1280x720, local network, host "test-host" at 127.0.0.1.
class TestDevice : public Device {
public:
    RuntimePlatform Platform() const override { return m_platform; }
    std::string Version() const override { return m_version; }
    std::string DeviceUniqueIdentifier() override { return m_id; }
    std::string DeviceName() const override { return m_deviceName; }
    std::string DeviceModel() const override { return m_deviceModel; }
    std::string HostName() const override { return m_hostName; }
    std::string NetworkAddress() const override { return m_networkAddress; }
    int ScreenWidth() const override { return m_screenWidth; }
    int ScreenHeight() const override { return m_screenHeight; }
    NetworkReachability InternetReachability() const override { return m_reachability; }

    void SetPlatform(RuntimePlatform platform) { m_platform = platform; }
    void SetVersion(std::string version) { m_version = std::move(version); }
    void SetDeviceUniqueIdentifier(std::string id) { m_id = std::move(id); }
    void SetDeviceName(std::string name) { m_deviceName = std::move(name); }
    void SetDeviceModel(std::string model) { m_deviceModel = std::move(model); }
    void SetHostName(std::string name) { m_hostName = std::move(name); }
    void SetNetworkAddress(std::string address) { m_networkAddress = std::move(address); }
    void SetScreenSize(int width, int height) {
        m_screenWidth = width;
        m_screenHeight = height;
    }
    void SetInternetReachability(NetworkReachability reachability) { m_reachability = reachability; }

protected:
    void ApplyScreenSize(int width, int height) override { SetScreenSize(width, height); }

private:
    RuntimePlatform m_platform = RuntimePlatform::LinuxDesktop;
    std::string m_version = "1.0.0";
    std::string m_id = "test-device-id";
    std::string m_deviceName = "test-device";
    std::string m_deviceModel = "test-model";
    std::string m_hostName = "test-host";
    std::string m_networkAddress = "127.0.0.1";
    int m_screenWidth = 1280;
    int m_screenHeight = 720;
    NetworkReachability m_reachability = NetworkReachability::ViaLocalNetwork;
};

}  // namespace Engine

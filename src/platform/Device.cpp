/*
 * Implements the device base class shared by the program and its tests, and the desktop device
 * that answers from the operating system. One process-wide slot holds the current device, and a
 * test device fills it on first use if nothing was installed. Pause and quit events go through one
 * raising routine that tolerates listeners changing the list or throwing. The desktop id is read
 * from a file or made at random, stored through a temporary file, then cached together with its
 * folder.
 */
#include "platform/Device.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <random>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace Engine {

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::MacEditor:
            return "MacEditor";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::IPhone:
            return "IPhone";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::LinuxDesktop:
            return "LinuxDesktop";
    }
    // Reached only by a number cast to the enum that matches no enumerator. With no default case,
    // a compiler can warn when a new enumerator is left out of the switch.
    return "Unknown";
}

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ViaCarrierData:
            return "ViaCarrierData";
        case NetworkReachability::ViaLocalNetwork:
            return "ViaLocalNetwork";
    }
    return "Unknown";
}

// ---- Device: the shared application state ----

Device::~Device() = default;

bool Device::IsEditor() const {
    auto platform = Platform();
    return platform == RuntimePlatform::MacEditor || platform == RuntimePlatform::WindowsEditor;
}

std::filesystem::path Device::PersistentDataPath() const {
    return Paths::PersistentData();
}

bool Device::SetResolution(int width, int height, bool fullScreen) {
    // Checked before anything changes, so a refused size leaves both the old resolution and the
    // old full-screen flag in force.
    if (width < 1 || height < 1) {
        Log::Error("Device: refused screen resolution " + std::to_string(width) + "x" +
                   std::to_string(height));
        return false;
    }
    ApplyScreenSize(width, height);
    m_fullScreen = fullScreen;
    return true;
}

int Device::AddPauseListener(PauseListener listener) {
    if (!listener)
        return 0;
    // Pause and quit listeners draw from one counter that starts at 1, so a handle is unique
    // across both lists and 0 can mean that an empty listener was not added.
    int handle = m_nextHandle++;
    m_pauseListeners.push_back({handle, std::move(listener)});
    return handle;
}

void Device::RemovePauseListener(int handle) {
    // An unknown handle, including 0, matches no entry and does nothing, so removing twice is
    // harmless.
    std::erase_if(m_pauseListeners, [handle](const auto& e) { return e.handle == handle; });
}

int Device::AddQuitListener(QuitListener listener) {
    if (!listener)
        return 0;
    int handle = m_nextHandle++;
    m_quitListeners.push_back({handle, std::move(listener)});
    return handle;
}

void Device::RemoveQuitListener(int handle) {
    std::erase_if(m_quitListeners, [handle](const auto& e) { return e.handle == handle; });
}

template <typename Fn, typename... Args>
void Device::Raise(std::vector<Entry<Fn>>& list, const char* what, Args... args) {
    // Listeners may add or remove listeners while they run: walk a snapshot of the handles
    // and call only those still registered.
    std::vector<int> handles;
    handles.reserve(list.size());
    for (const auto& e : list)
        handles.push_back(e.handle);
    for (int handle : handles) {
        auto it =
            std::find_if(list.begin(), list.end(), [handle](const auto& e) { return e.handle == handle; });
        if (it == list.end())
            continue;
        // Called through a copy: a listener that removes itself or adds another may move or
        // destroy the stored entry while it is still running.
        Fn fn = it->fn;
        // An exception is logged and stops here, so one failing listener does not keep the later
        // ones from hearing the event.
        try {
            fn(args...);
        } catch (const std::exception& e) {
            Log::Error(std::string("Device: a ") + what + " listener failed: " + e.what());
        } catch (...) {
            Log::Error(std::string("Device: a ") + what + " listener failed");
        }
    }
}

void Device::SetPaused(bool paused) {
    if (paused == m_paused)
        return;
    // Set before the listeners run, so one that asks IsPaused() already gets the new state.
    m_paused = paused;
    Raise(m_pauseListeners, "pause", paused);
}

void Device::RaiseQuitting() {
    if (m_quitRaised)
        return;
    // Set before raising, so a quit listener that leads back here returns at once and does not
    // start a second round.
    m_quitRaised = true;
    Raise(m_quitListeners, "quit");
}

namespace {

std::unique_ptr<Device>& Slot() {
    static std::unique_ptr<Device> slot;
    return slot;
}

}  // namespace

Device& Device::Instance() {
    auto& slot = Slot();
    // After Reset() or Install(nullptr) the slot is empty too, so the next call makes a fresh test
    // device with no listeners and its switches at their start values.
    if (!slot)
        slot = std::make_unique<TestDevice>();
    return *slot;
}

void Device::Install(std::unique_ptr<Device> device) {
    // The previous device is destroyed along with its listeners, so references obtained from
    // Instance() before this call must not be used afterwards.
    Slot() = std::move(device);
}

void Device::Reset() {
    Slot().reset();
}

// ---- DesktopDevice ----

namespace {

constexpr std::size_t kIdLength = 32;

// Accepts exactly 32 lowercase hex digits, the form MakeId produces; uppercase digits or a
// different length count as no id.
bool IsValidId(std::string_view id) {
    return id.size() == kIdLength && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string MakeId() {
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(kIdLength);
    while (id.size() < kIdLength) {
        auto bits = random();
        // Each draw supplies eight hex digits, taken four bits at a time from the low end, so four
        // draws fill the 32 characters.
        for (int i = 0; i < 8 && id.size() < kIdLength; ++i, bits >>= 4)
            id.push_back(kHex[bits & 0xF]);
    }
    return id;
}

// The file's text without surrounding blanks; none when there is no file.
std::optional<std::string> ReadIdFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // At most 256 bytes are read, which bounds the work on a wrong file. A stored id with its
    // newline gives 33 bytes: the text shrinks to 33, then the newline is trimmed, leaving 32.
    std::string text(256, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start]))
        ++start;
    return text.substr(start);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Syncing the folder makes the new file name itself durable, not just the contents. It is best
// effort: the id is already in place, so a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the id to a temporary file and puts it in place whole, so a reader never sees half
// an id. Without `replace`, an id another process stored first wins and is answered instead.
bool StoreId(const std::filesystem::path& folder, const std::filesystem::path& file, std::string& id,
             bool replace, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The process id keeps two running processes from writing the same temporary file. It sits in
    // the target's folder because link and rename work only within one file system.
    auto temp = folder / (std::string(DesktopDevice::kIdFileName) + ".tmp." + std::to_string(::getpid()));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    std::string line = id + "\n";
    // The contents are synced before the file gets its final name, so after a crash that name
    // should not lead to an empty or partial id.
    bool written =
        ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    // Read before close and unlink, since either call may overwrite errno.
    if (!written)
        error = ErrnoText();
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        return false;
    }
    bool placed = false;
    if (!replace) {
        // Unlike rename, link fails when the name already exists, which is how an id stored first
        // by another process is noticed.
        if (::link(temp.c_str(), file.c_str()) == 0) {
            placed = true;
        } else if (errno == EEXIST) {
            // A valid id found here is adopted and handed back through `id`; an unreadable or
            // malformed one falls through to the rename below and is overwritten.
            if (auto other = ReadIdFile(file); other && IsValidId(*other)) {
                ::unlink(temp.c_str());
                id = *other;
                return true;
            }
        }
    }
    // Reached when replacing, when the existing file holds no valid id, or when link failed for
    // another reason, such as a file system without hard links. Rename swaps the file in as one
    // step.
    if (!placed && ::rename(temp.c_str(), file.c_str()) != 0) {
        error = ErrnoText();
        ::unlink(temp.c_str());
        return false;
    }
    ::unlink(temp.c_str());
    SyncFolder(folder);
    return true;
}

int ScreenSetting(std::string_view key, int fallback) {
    auto value = Settings::GetInt(key, fallback);
    // Accepts 1 to 16384; 0, negative and larger values give the fallback with a warning. The
    // check comes before the narrowing, so the cast to int cannot lose anything.
    if (value <= 0 || value > 16384) {
        Log::Warning("Device: setting \"" + std::string(key) + "\" is not a screen size; using " +
                     std::to_string(fallback));
        return fallback;
    }
    return static_cast<int>(value);
}

}  // namespace

DesktopDevice::DesktopDevice()
    : m_version(Settings::GetString("version", "1.0.0")),
      m_screenWidth(ScreenSetting("screenWidth", 1280)),
      m_screenHeight(ScreenSetting("screenHeight", 720)) {}

std::string DesktopDevice::DeviceUniqueIdentifier() {
    auto folder = Paths::EngineData();
    // The cached id counts only while the data folder is unchanged; a different folder leads to a
    // fresh read.
    if (!m_id.empty() && folder == m_idFolder)
        return m_id;
    m_idFolder = folder;
    auto file = folder / kIdFileName;
    auto stored = ReadIdFile(file);
    if (stored && IsValidId(*stored)) {
        m_id = *stored;
        return m_id;
    }
    if (stored)
        Log::Warning("Device: " + file.string() + " does not hold a device id; a new one replaces it");
    std::string id = MakeId();
    std::string error;
    // `replace` is true only if a file was read and its text rejected. With no file, another
    // process may store first, and then `id` comes back holding that process's value.
    if (!StoreId(folder, file, id, stored.has_value(), error)) {
        Log::Error("Device: could not store the device id in " + file.string() + ": " + error +
                   "; the id holds for this run only");
    }
    // Kept even if storing failed, so repeated calls in this run still agree on one id.
    m_id = id;
    return m_id;
}

std::string DesktopDevice::DeviceName() const {
    auto host = HostName();
    return host.empty() ? "desktop" : host;
}

std::string DesktopDevice::DeviceModel() const {
    utsname name{};
    if (::uname(&name) != 0)
        return "desktop";
    // Joins system name and hardware type, for example "Linux x86_64".
    return std::string(name.sysname) + " " + name.machine;
}

std::string DesktopDevice::HostName() const {
    std::array<char, 256> buffer{};
    // The buffer starts zeroed and its last byte is withheld from the call, so a name cut to fit
    // still ends in a terminator.
    if (::gethostname(buffer.data(), buffer.size() - 1) != 0)
        return {};
    return std::string(buffer.data());
}

std::string DesktopDevice::NetworkAddress() const {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return "127.0.0.1";
    std::string address = "127.0.0.1";
    for (auto* entry = list; entry; entry = entry->ifa_next) {
        // An interface may carry no address at all, so the pointer is tested before its family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        std::array<char, INET_ADDRSTRLEN> text{};
        const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text.data(), text.size())) {
            // The first IPv4 address on an interface that is up and not loopback wins, in the
            // order the system lists them. It is copied into the string, so freeing the list
            // afterwards does not affect it.
            address = text.data();
            break;
        }
    }
    ::freeifaddrs(list);
    return address;
}

}  // namespace Engine

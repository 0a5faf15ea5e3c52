#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ProtectedStorage.h"

namespace Engine {

// Protected storage of the program. Each value is sealed with an authenticated secret-key
// box (a fresh random nonce per value, the name sealed with it so values cannot be swapped
// between names) and kept in a file of the engine's own sub-folder. The key is a random key
// in a file of its own: the file named by the setting "protectedStorageKeyFile"; else, for a
// program run on a data folder of its own (KeyPlace::DataFolder), a private folder of the
// engine's sub-folder, so separate data folders never share one key; else the user's
// configuration folder, $XDG_CONFIG_HOME/orrin-client/ or ~/.config/orrin-client/. It is created with mode
// 0600; an existing key file that other users may read or write, or of the wrong size, is refused with a
// logged error and the storage stays unavailable (it never makes a new key over an old one).
//
// Both files are found at the first use, so the settings may be loaded after installing it.
class SodiumProtectedStorage : public ProtectedStorage {
public:
    static constexpr std::string_view kKeyFileSetting = "protectedStorageKeyFile";

    enum class KeyPlace { UserConfig, DataFolder };

    // The key file named by the setting, else the one of the place; nothing (and why) when
    // the user's configuration folder is asked for and there is none.
    static std::optional<std::filesystem::path> DefaultKeyFile(std::string* error = nullptr,
                                                               KeyPlace place = KeyPlace::UserConfig);
    static std::filesystem::path DataFolderKeyFile();
    static std::filesystem::path DefaultValuesFile();

    explicit SodiumProtectedStorage(KeyPlace place = KeyPlace::UserConfig);
    SodiumProtectedStorage(std::filesystem::path keyFile, std::filesystem::path valuesFile);
    ~SodiumProtectedStorage() override;
    SodiumProtectedStorage(const SodiumProtectedStorage&) = delete;
    SodiumProtectedStorage& operator=(const SodiumProtectedStorage&) = delete;

    bool Store(std::string_view name, std::string_view secret) override;
    std::optional<std::string> Read(std::string_view name) override;
    bool Delete(std::string_view name) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Engine

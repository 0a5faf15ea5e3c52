/*
 * Checks that the function slots through which lower layers call upwards have a target as soon as
 * the program runs. The single test turns each listed slot into a named yes or no and then reports
 * the empty ones. It installs nothing itself, so a slot can only be full because linking and
 * loading the library filled it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/AppEntry.h"
#include "core/UserData.h"
#include "helpers/LocallySaveFile.h"
#include "net/NetworkHooks.h"
#include "ui/framework/AppWindows.h"

namespace {

// The parts below the app shell reach the entry object, the windows and the login road only
// through these points; one left empty does nothing at all, so the shipped library fills each.
TEST(RegistrationPointsTest, EveryPointOfTheLowerPartsIsFilledWhenTheLibraryLoads) {
    // The accessors are called here, in the test body, so they are read after the static
    // initialisers of the test program have run. The cast asks only whether a target is set; the
    // target itself is not called, so no window opens and no connection starts. The list is kept
    // by hand: a new point is checked only once it has its own row, and the text in the row is
    // what a failure prints.
    const std::vector<std::pair<const char*, bool>> points = {
        {"AppEntry::Runner", static_cast<bool>(AppEntry::Runner())},
        {"AppEntry::LiveRunner", static_cast<bool>(AppEntry::LiveRunner())},
        {"AppEntry::Version", static_cast<bool>(AppEntry::Version())},
        {"AppEntry::VersionNumber", static_cast<bool>(AppEntry::VersionNumber())},
        {"AppEntry::PlatformId", static_cast<bool>(AppEntry::PlatformId())},
        {"AppEntry::ReturnToRoleChoice", static_cast<bool>(AppEntry::ReturnToRoleChoice())},
        {"AppWindows::OpenSettings", static_cast<bool>(AppWindows::OpenSettings())},
        {"AppWindows::OpenDownload", static_cast<bool>(AppWindows::OpenDownload())},
        {"UserData::EntryInstance", static_cast<bool>(UserData::EntryInstance())},
        {"NetworkHooks::OpenHoldOn", static_cast<bool>(NetworkHooks::OpenHoldOn())},
        {"NetworkHooks::CloseHoldOn", static_cast<bool>(NetworkHooks::CloseHoldOn())},
        {"NetworkHooks::OpenHint", static_cast<bool>(NetworkHooks::OpenHint())},
        {"NetworkHooks::CloseHint", static_cast<bool>(NetworkHooks::CloseHint())},
        {"NetworkHooks::CloseAllWindows", static_cast<bool>(NetworkHooks::CloseAllWindows())},
        {"NetworkHooks::HideGuideCamera", static_cast<bool>(NetworkHooks::HideGuideCamera())},
        {"NetworkHooks::ResetRoleManagers", static_cast<bool>(NetworkHooks::ResetRoleManagers())},
        {"NetworkHooks::SdkOwnsLogin", static_cast<bool>(NetworkHooks::SdkOwnsLogin())},
        {"NetworkHooks::ConnectLoginServer", static_cast<bool>(NetworkHooks::ConnectLoginServer())},
        {"NetworkHooks::RolePlayerId", static_cast<bool>(NetworkHooks::RolePlayerId())},
        {"NetworkHooks::RoleKey", static_cast<bool>(NetworkHooks::RoleKey())},
        {"NetworkHooks::SetRoleKey", static_cast<bool>(NetworkHooks::SetRoleKey())},
        {"NetworkHooks::RoleReconnected", static_cast<bool>(NetworkHooks::RoleReconnected())},
        {"NetworkHooks::ChosenGameServer", static_cast<bool>(NetworkHooks::ChosenGameServer())},
        {"LocallySaveFile::OnShowWing", static_cast<bool>(LocallySaveFile::OnShowWing())},
        {"LocallySaveFile::OnShowTitle", static_cast<bool>(LocallySaveFile::OnShowTitle())},
        {"LocallySaveFile::OnShowBind", static_cast<bool>(LocallySaveFile::OnShowBind())},
        {"LocallySaveFile::OnShowPetBind", static_cast<bool>(LocallySaveFile::OnShowPetBind())},
        {"LocallySaveFile::BagItem", static_cast<bool>(LocallySaveFile::BagItem())},
        {"LocallySaveFile::UniqueIdOf", static_cast<bool>(LocallySaveFile::UniqueIdOf())},
    };
    // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every empty
    // point in the list.
    for (const auto& [name, filled] : points)
        EXPECT_TRUE(filled) << name << " is empty";
}

}  // namespace

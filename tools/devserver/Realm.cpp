/*
 * Fills the rule tables of a Realm, and of five servers reached through Instance(), from one
 * resource directory. The loads do not depend on each other's success: a failure adds a line to
 * the warnings saying what players will miss, and the next load runs regardless. Nothing is
 * returned or thrown here for a failed load, so the warnings are the caller's only sign of it.
 */
#include "Realm.h"

#include <ostream>

#include "BossFeatureServer.h"
#include "BossServer.h"
#include "DailyActivityServer.h"
#include "MallServer.h"
#include "ShopServer.h"

namespace DevServer {

// Members with no load below, among them `store`, `data`, `guides` and `signKey`, stay as the
// caller left them.
void LoadRealmRules(Realm& realm, const std::string& resources, std::ostream& warnings) {
    // One string serves all the loads. It is printed only in the branch of the load that has just
    // failed, so text left in it by an earlier failure does not turn up after a load that
    // succeeds.
    std::string error;
    // Even without fights the function goes on, so the features that follow still get their
    // tables.
    if (!realm.combat.Load(resources, &error))
        warnings << "orrin-devserver: no fights, the combat tables cannot be read: " << error << "\n";
    if (!realm.autoPlay.Load(resources, &error))
        warnings << "orrin-devserver: no shop buys or on-hook, their tables cannot be read: " << error
                 << "\n";
    if (!realm.forge.Load(resources, &error))
        warnings << "orrin-devserver: nothing can be god-cast or gilded, the forge tables cannot be read: "
                 << error << "\n";
    if (!realm.starSmriti.Load(resources, &error))
        warnings << "orrin-devserver: no up-star or inheritance, their tables cannot be read: " << error
                 << "\n";
    if (!realm.reforge.Load(resources, &error))
        warnings << "orrin-devserver: nothing can be baptized or recast, their tables cannot be read: "
                 << error << "\n";
    if (!realm.vip.Load(resources, &error))
        warnings << "orrin-devserver: no VIP gifts or privilege cards, their tables cannot be read: " << error
                 << "\n";
    if (!realm.gems.Load(resources, &error))
        warnings << "orrin-devserver: no gems, composes or suits, their tables cannot be read: " << error
                 << "\n";
    if (!realm.wings.Load(resources, &error))
        warnings << "orrin-devserver: no wing training or talents, their tables cannot be read: " << error
                 << "\n";
    if (!realm.runes.Load(resources, &error))
        warnings << "orrin-devserver: no runes, their table cannot be read: " << error << "\n";
    if (!realm.fourImages.Load(resources, &error))
        warnings << "orrin-devserver: no four images, their table cannot be read: " << error << "\n";
    if (!realm.magicRefine.Load(resources, &error))
        warnings << "orrin-devserver: no magic gear or refining, their tables cannot be read: " << error
                 << "\n";
    if (!realm.transmigration.Load(resources, &error))
        warnings << "orrin-devserver: no transmigration rounds, their tables cannot be read: " << error
                 << "\n";
    // A failure here swaps the rule instead of closing the feature: as the warning says, tasks
    // carry on, each as a talk task.
    if (!realm.tasks.Load(resources, &error))
        warnings << "orrin-devserver: every task is a talk task, the task tables cannot be read: " << error
                 << "\n";
    // Daily tasks have their own load, apart from the one for tasks above, so either can fail
    // while the other works.
    if (!realm.dailyTasks.Load(resources, &error))
        warnings << "orrin-devserver: no daily task, its tables cannot be read: " << error << "\n";
    if (!realm.achievements.Load(resources, &error))
        warnings << "orrin-devserver: no achievements, their table cannot be read: " << error << "\n";
    if (!realm.forecasts.Load(resources, &error))
        warnings << "orrin-devserver: no forecast rewards, their table cannot be read: " << error << "\n";
    if (!realm.elite.Load(resources, &error))
        warnings << "orrin-devserver: an empty elite challenge, its table cannot be read: " << error << "\n";
    if (!realm.activities.Load(resources, &error))
        warnings << "orrin-devserver: no table-driven activities, their tables cannot be read: " << error
                 << "\n";
    if (!realm.titleFashion.Load(resources, &error))
        warnings << "orrin-devserver: no titles or fashions, their tables cannot be read: " << error << "\n";
    if (!realm.heroDragon.Load(resources, &error))
        warnings << "orrin-devserver: no heroes, their tables cannot be read: " << error << "\n";
    if (!realm.baSuit.Load(resources, &error))
        warnings << "orrin-devserver: the 'ba' and castle suits refuse, their tables cannot be read: "
                 << error << "\n";
    if (!realm.samsara.Load(resources, &error))
        warnings << "orrin-devserver: no samsara or rebirth, their tables cannot be read: " << error << "\n";
    // The warning speaks of some copies or activities only: a failed load here need not close
    // every map entry.
    if (!realm.mapEntry.Load(resources, &error))
        warnings << "orrin-devserver: some copies or map activities cannot be entered: " << error << "\n";
    // This server is reached through Instance() and not through `realm`, so its table belongs to
    // the process: filling a second Realm loads the same object again. The same holds for
    // BossServer, BossFeatureServer, DailyActivityServer and MallServer below.
    if (!ShopServer::Instance().Load(resources, &error))
        warnings << "orrin-devserver: the NPC shops sell nothing, their table cannot be read: " << error
                 << "\n";
    if (!BossServer::Instance().Load(resources, &error))
        warnings << "orrin-devserver: no world bosses, their tables cannot be read: " << error << "\n";
    // The talent boss stays open after a failure and falls back to its default energy figures.
    if (!BossFeatureServer::Instance().Load(resources, &error))
        warnings << "orrin-devserver: the talent boss spends and sells its default energy, its tables "
                    "cannot be read: "
                 << error << "\n";
    if (!DailyActivityServer::Instance().Load(resources, &error))
        warnings << "orrin-devserver: no daily goals, their tables cannot be read: " << error << "\n";
    if (!realm.souls.Load(resources, &error))
        warnings << "orrin-devserver: no war souls or artifacts, their tables cannot be read: " << error
                 << "\n";
    if (!realm.ghosts.Load(resources, &error))
        warnings << "orrin-devserver: no ghosts or weapon souls, their tables cannot be read: " << error
                 << "\n";
    if (!realm.treasureRings.Load(resources, &error))
        warnings << "orrin-devserver: no treasures or special rings, their tables cannot be read: " << error
                 << "\n";
    if (!MallServer::Instance().Load(resources, &error))
        warnings << "orrin-devserver: the mall sells nothing, its table cannot be read: " << error << "\n";
    // Bags keep working without the item table, but with a stack size of one: ten of the same item
    // then take ten cells instead of sharing one.
    if (!realm.items.Load(resources, &error))
        warnings << "orrin-devserver: items stack one to a cell, the item table cannot be read: " << error
                 << "\n";
    // After a failure here a use still costs the item, as the warning says: it is taken from the
    // stack and nothing more happens.
    if (!realm.itemUse.Load(resources, &error))
        warnings << "orrin-devserver: item uses only take from the stack: " << error << "\n";
    if (!realm.auction.Load(resources, &error))
        warnings << "orrin-devserver: the auction house sells nothing, its table cannot be read: " << error
                 << "\n";
}

}  // namespace DevServer

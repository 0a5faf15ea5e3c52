/*
 * Turns one typed line into a call on the login, game or HTTP server and a short text answer. Run
 * splits off a command and a target word, leaves the other arguments in the stream for the branch
 * that wants them, and walks a chain of comparisons in which the first match returns. HudControls
 * and OperateActivityServer get their turn early in that chain. The outcome is told by a leading
 * word such as ok, bad, no-client or unknown, and the settings that commands change are held by
 * the servers, not here.
 */
#include "Controls.h"

#include "HudControls.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "GameServer.h"
#include "HttpServer.h"
#include "LoginServer.h"
#include "OperateActivityServer.h"
#include "protocol/FrameHeader.h"
#include "protocol/GameCode.h"

namespace DevServer {

namespace {

namespace FrameHeader = ProtoNetWorkMessage::FrameHeader;

// Reads two digits at a time: "0a1" gives the single byte 0x0A, because a last digit without a
// partner is dropped. A pair that does not start with a number becomes byte 0, since strtol
// reports no error here. The text must come without blanks between the bytes, as Run reads it as
// one word.
std::string Unhex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)));
    return out;
}

// Words the result of a call that reports success as a bool: true gives "ok push", false gives
// "no-client push". Whatever made the call return false, the answer reads the same.
std::string Answer(bool sent, const std::string& control) {
    return std::string(sent ? "ok " : "no-client ") + control;
}

// Run tests the count against this before it calls Flood, which allocates the whole burst at once.
constexpr int kMaxFloodFrames = 1'000'000;

// Frames of a valid message, many of them in one write.
std::vector<std::uint8_t> Flood(int id, int count) {
    // The count is widened before the multiplication, so the size is worked out in size_t and not
    // in int. The count must not be negative; Run passes 1 to kMaxFloodFrames.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * FrameHeader::kSize);
    for (int i = 0; i < count; ++i)
        FrameHeader::Write(bytes.data() + static_cast<std::size_t>(i) * FrameHeader::kSize, id, 0);
    return bytes;
}

}  // namespace

// The adjacent literals join into one constant string, so the pointer stays valid for the whole
// run and must not be freed. Run does not read this text: a new command needs its branch and its
// lines here. A command listed here without a branch in Run, such as notice, can only be answered
// by one of the two helpers Run asks.
const char* Controls::Help() {
    return "  list <normal|maintenance|404|bad> [text]  how the server lists answer (text: the maintenance\n"
           "                                      one; bad: an address with the port glued on)\n"
           "  list-review <n>                     the record's review switch (1 also swaps the review "
           "layouts)\n"
           "  list-track <n>                      the record's analytics switch\n"
           "  rolestate <n>                       answer every enter with this rolestate (-1: the rules "
           "decide)\n"
           "  http-endless <on|off>               the server lists answer a body that never ends\n"
           "  http-silent <on|off>                the server lists take the request and answer nothing\n"
           "  push <login|game> <id> [hex body]   send any message to the latest client\n"
           "  drop <login|game>                   close the latest client's connection\n"
           "  refuse <login|game> <on|off>        accept new connections and close them at once\n"
           "  break-next <login|game> [count]     meet the next count (1) connections with a frame of\n"
           "                                      length -1, and serve the ones after them\n"
           "  heartbeat <on|off>                  answer heartbeats or not\n"
           "  mine-code <pre|mine> <n>            answer pre-mine or mine requests with code n (0: rounds)\n"
           "  reconnect-code <n>                  the ret_code of the reconnect answer\n"
           "  login-code <n>                      refuse every account login with n (0: the store decides)\n"
           "  queue <on|off> [rank] [seconds]     answer server choices with the queue\n"
           "  hide <n>                            push the quick-registration switch (10018)\n"
           "  create-code <n> [count]             answer every role creation (or the next count) with n\n"
           "                                      (0: the rules decide)\n"
           "  kick [type]                         push the kick-out (20030)\n"
           "  add-player [name]                   a scripted player beside the latest client's player\n"
           "  spawn <monster id> <x> <z> [map]    one more monster, wandering around the point\n"
           "  kill <unit id> / revive <unit id>   a monster dies (HP 0, dead bit) or comes back\n"
           "  hold <on|off>                       wandering monsters and scripted players stop, or walk "
           "again\n"
           "  hold login <on|off>                 take account logins and hold their answers; off answers\n"
           "                                      the held ones\n"
           "  copy-time <seconds>                 the next copy entered ends that long after its entry\n"
           "                                      (a tower floor then fails), and the next\n"
           "                                      transmigration challenge is lost that long after its "
           "start\n"
           "  teleport <player id|0> <x> <z>      the player (0: the latest client's) moved on its map\n"
           "  hurt <amount>                       the latest client's role loses HP; at 0 it is dead\n"
           "  mine-round                          the latest client's mining round has run its time\n"
           "  castle-war                          the castle war of the round fought and decided now\n"
           "  castle-war-score <score>            the latest client's guild has this score in the castle "
           "war's "
           "map (the winning score ends the war)\n"
           "  onhook-away <seconds> [level]       the latest client's role on hook (level 1) since seconds "
           "ago\n"
           "  ba-state                            the latest client's worn 'ba' pieces and those in its bag\n"
           "  growth-state                        the latest client's runes and four-images positions\n"
           "  notice <2|3> <code> [a|b...]        a system text for the main (2) or the other (3) marquee\n"
           "  announce <0|1|2> <title>|<text>[||...]  the game server's notice board posted again (32009),\n"
           "                                      each notice plain (0), hot (1) or new (2)\n"
           "  loudspeaker <name> <text>           a loudspeaker line from the name\n"
           "  entry-role <lv> <hp> <max> <mp> <max> <exp>  entering roles show these (off: their own)\n"
           "  pet <player id|0> <pet data id>     a pet for the player: its record, then its look\n"
           "  remove-pet <pet id>                 the pet gone for good\n"
           "  carriage <player id|0> [data id]    an escort carriage following the player (row 20005)\n"
           "  escort-arrive <player id|0>         the player's running escort ends: the prize waits\n"
           "  status                              clients, players and monsters of the game server\n"
           "  ignore <request id>                 take requests of the id and never answer them (0: none)\n"
           "  withhold-change-map                 do not send the next gs2c_change_map (the role still "
           "moves)\n"
           "  duplicate-first-phase               send the next first-phase map-change reply twice\n"
           "  change-map [map] [line]             push gs2c_change_map unasked (map 0: the client's own)\n"
           "  transfer <map>                      push a fly-shoe reply to the map's born point\n"
           "  malformed <login|game>              send 3 bytes whose length (3) cannot be cut\n"
           "  frame-zero <login|game>             a frame header with length 0\n"
           "  frame-short <login|game>            a frame header with length 3\n"
           "  frame-huge <login|game>             a frame header with length 0xFFFF\n"
           "  frame-cut <login|game>              half a frame, then the connection closed\n"
           "  silent <login|game> <on|off>        take connections and frames, answer nothing\n"
           "  deaf <login|game> <on|off>          read nothing more from the clients (they cannot send)\n"
           "  game-login-fault <off|length|random|close>  meet each game login with a frame of length -1,\n"
           "                                      random bytes or a close instead of its answer\n"
           "  flood <login|game> [count] [id]     100,000 (or count) empty frames (of id) in one burst\n"
           "  slay <monster row> [count]          count (1) of the row killed by the latest client's role\n"
           "                                      (those standing on its map fall; no experience or drops)\n"
           "  give <item row> [count]             count (1) of the item into the latest client's role's bag\n"
           "  take <item row> [count]             count (1) of the item out of the latest client's role's "
           "bag\n"
           "  ball-exp <amount>                   kill experience into the latest client's role's exp balls\n"
           "  online-time <seconds>               the latest client's role has been online that much longer\n"
           "                                      today (the online gift's count, told with variant 51)\n"
           "  spend <ingots>                      the latest client's role spends that much gold\n"
           "  exp <amount>                        experience for the latest client's role, with its "
           "level-ups\n"
           "  camp <1|2>                          the latest client's role, outside a guild, in that camp\n"
           "  pk-value <n> [player id]            the latest client's role (or the player) has this PK\n"
           "                                      value (its name's colour, to it and to those who see it)\n"
           "  guild-fund <amount>                 the latest client's role's guild holds this fund\n"
           "  resident-done <count>               the latest client's role has handed in its resident "
           "tasks count times\n"
           "  daily-done <count> [bought]         the latest client's role has handed in count daily tasks\n"
           "  daily-goal <goal> [times]           the latest client's role completes the daily goal\n"
           "                                      times more (held to its most), earning its liveness\n"
           "  guard-done                          the latest client's role has played the guard's copy all\n"
           "                                      its free entries today and claimed the guard's experience\n"
           "  age-role <days>                     the latest client's role made days earlier (0 to 366)\n"
           "  next-day                            the server's clock on to the next day's first second (a\n"
           "                                      year ahead at most)\n"
           "  rune-levels <slot> <l1,l2,...>      the latest client's role's runes of the slot at these\n"
           "                                      levels (type 1 up), the rune list pushed\n"
           "  pay-notify <order id>               the channel's notification: the order is credited once\n"
           "  pay-auto-notify <on|off>            notify every order right after its reply\n"
           "  pay-direct <on|off>                 settle the purchase without a channel (21007)\n"
           "  pay-reply-delay <ms> [count]        the next count order replies (default all) go out ms late\n"
           "  delay <login|game> <id> <ms> [count] the next count (1) frames of id go out ms late, and what\n"
           "                                      follows on their connection waits behind them\n"
           "  activity-season <mall|special-lottery> <on|off>  the token mall's or the special lottery's\n"
           "                                      season, and the activity definitions pushed again\n"
           "  quit\n";
}

// For "push game 12009 0a0b" the command is "push", the target "game", and "12009 0a0b" stays in
// the stream. Not every second word is a server: for many commands the target holds their first
// number or an on/off switch. A missing word leaves target empty, which atoi and atoll turn into
// 0.
std::string Controls::Run(const std::string& line) {
    std::istringstream in(line);
    std::string command, target;
    in >> command >> target;
    // Anything but "login" selects the game server, an empty target included, so a plain "drop"
    // acts on the game's connection. Commands that have no use for a server simply ignore this
    // choice.
    FrameServer& server = target == "login" ? m_login.frames() : m_game.frames();
    // A blank line runs nothing and gets an empty answer.
    if (command.empty())
        return {};
    // Nothing is stopped here: the word goes back to the caller, which has to act on it.
    if (command == "quit")
        return "quit";
    // Without hex text the message goes out with an empty body. The id is passed on as typed, with
    // no check that the body fits it.
    if (command == "push") {
        int id = 0;
        std::string hex;
        in >> id >> hex;
        return Answer(server.SendFrame(id, Unhex(hex)), "push");
    }
    // The helper gets the stream with command and target already taken out. An empty result means
    // the command is not its own; it must then have left the stream unread, because the branches
    // below still take their arguments from it. A name it does answer never reaches a branch
    // further down.
    if (auto answer = HudControls::Run(command, target, in, server))
        return *answer;
    // This one is handed the game server's frames whatever the target says, unlike HudControls,
    // which gets the server chosen above.
    if (auto answer = OperateActivityServer::Control(command, target, in, m_game.frames()))
        return *answer;
    // The answer is ok whether or not a client was connected, as Drop's outcome is not looked at.
    if (command == "drop") {
        server.Drop();
        return "ok drop";
    }
    if (command == "silent") {
        std::string on;
        in >> on;
        // Only the exact word "on" switches it on; "off", a missing word or a misspelling all
        // switch it off. The other on/off commands in this chain compare the same way.
        server.SetSilent(on == "on");
        return "ok silent";
    }
    if (command == "deaf") {
        std::string on;
        in >> on;
        server.SetDeaf(on == "on");
        return "ok deaf";
    }
    if (command == "game-login-fault") {
        // Has no value until ParseLoginFault succeeds, so it may be used only after that test.
        GameServer::LoginFault fault;
        if (!GameServer::ParseLoginFault(target, fault))
            return "bad game-login-fault " + target;
        m_game.SetLoginFault(fault);
        return "ok game-login-fault";
    }
    if (command == "refuse") {
        std::string on;
        in >> on;
        server.SetRefusing(on == "on");
        return "ok refuse";
    }
    if (command == "break-next") {
        int count = 1;
        // With nothing left on the line a failed read leaves count at 1, but text that is no
        // number stores 0. The reset covers both, so "break-next login x" still breaks one
        // connection.
        if (!(in >> count))
            count = 1;
        server.BreakNext(count);
        return "ok break-next";
    }
    if (command == "mine-code") {
        int code = 0;
        in >> code;
        // SetCode judges the target, so a word it does not take comes back in the "bad" answer.
        return m_game.mines().SetCode(target, code) ? "ok mine-code" : "bad mine-code " + target;
    }
    if (command == "heartbeat") {
        m_game.SetAnswerHeartbeats(target == "on");
        return "ok heartbeat";
    }
    if (command == "reconnect-code") {
        // atoi gives 0 for a missing or non-numeric code, so a plain "reconnect-code" sets 0.
        m_game.SetReconnectCode(std::atoi(target.c_str()));
        return "ok reconnect-code";
    }
    if (command == "login-code") {
        m_login.SetLoginCode(std::atoi(target.c_str()));
        return "ok login-code";
    }
    if (command == "create-code") {
        // Stays -1 when the line has no count, which stands for every role creation and not just
        // the next few.
        int count = -1;
        in >> count;
        m_game.SetCreateCode(std::atoi(target.c_str()), count);
        return "ok create-code";
    }
    if (command == "queue") {
        // Each default holds only if its argument is missing: "queue on 5" sets rank 5 and keeps
        // 150 seconds. The first word decides on or off, and the numbers are passed along in both
        // cases.
        int rank = 12, seconds = 150;
        in >> rank >> seconds;
        m_login.SetQueue(target == "on", rank, seconds);
        return "ok queue";
    }
    if (command == "hide")
        return Answer(m_login.PushHide(std::atoi(target.c_str())), "hide");
    // The type is tested for being empty first, because atoi would turn a missing one into 0 and
    // not into the default 1.
    if (command == "kick")
        return Answer(m_game.Kick(target.empty() ? 1 : std::atoi(target.c_str())), "kick");
    if (command == "add-player") {
        // The name is a single word, since target ends at the first blank. An id of 0 means that
        // no player was added; otherwise the id is in the answer, for commands that take a player
        // id.
        const std::int64_t id = m_game.AddScriptedPlayer(target.empty() ? "游侠" : target);
        return id ? "ok add-player " + std::to_string(id) : "bad add-player";
    }
    if (command == "spawn") {
        // The arguments come in the order x, z, map, so a map can be given only after both
        // coordinates. Left out, it stays 0 and SpawnMonster gets that 0.
        double x = 0, z = 0;
        int map = 0;
        in >> x >> z >> map;
        const std::int64_t id = m_game.SpawnMonster(std::atoi(target.c_str()), x, z, map);
        return id ? "ok spawn " + std::to_string(id) : "bad spawn " + target;
    }
    if (command == "ignore") {
        // A plain "ignore" gives id 0, which ends the ignoring. The number is echoed, so the
        // answer shows how the argument was read.
        const int id = std::atoi(target.c_str());
        m_game.IgnoreRequests(id);
        return "ok ignore " + std::to_string(id);
    }
    if (command == "withhold-change-map") {
        m_game.WithholdNextChangeMap();
        return "ok withhold-change-map";
    }
    if (command == "duplicate-first-phase") {
        m_game.DuplicateNextFirstPhase();
        return "ok duplicate-first-phase";
    }
    if (command == "change-map") {
        // This is the map's line and hides the parameter of the same name, the typed text, until
        // the end of the branch.
        int line = 1;
        in >> line;
        return Answer(m_game.PushChangeMap(std::atoi(target.c_str()), line), "change-map");
    }
    if (command == "transfer") {
        const int map = std::atoi(target.c_str());
        return m_game.PushTransfer(map) ? "ok transfer" : "bad transfer " + target;
    }
    // Both commands share one call: the comparison yields true for kill and false for revive, and
    // the answer repeats whichever word was typed. atoll is used because unit ids, like the one
    // SpawnMonster returns, are 64-bit.
    if (command == "kill" || command == "revive")
        return m_game.SetMonsterDead(std::atoll(target.c_str()), command == "kill")
                   ? "ok " + command
                   : "bad " + command + " " + target;
    if (command == "give") {
        // Reading past the end of the line leaves this value alone, so "give 100" gives one piece.
        // The optional counts of take, slay and daily-goal work the same way.
        int count = 1;
        in >> count;
        return Answer(m_game.Give(std::atoi(target.c_str()), count), "give");
    }
    if (command == "take") {
        int count = 1;
        in >> count;
        return Answer(m_game.Take(std::atoi(target.c_str()), count), "take");
    }
    if (command == "slay") {
        int count = 1;
        in >> count;
        return Answer(m_game.Slay(std::atoi(target.c_str()), count), "slay");
    }
    // Experience and gold amounts are read with atoll, so they may go beyond the range of int.
    if (command == "exp")
        return Answer(m_game.GiveExp(std::atoll(target.c_str())), "exp");
    if (command == "ball-exp")
        return Answer(m_game.FillBalls(std::atoll(target.c_str())), "ball-exp");
    if (command == "online-time")
        return Answer(m_game.AddOnlineTime(std::atoi(target.c_str())), "online-time");
    if (command == "spend")
        return Answer(m_game.SpendIngots(std::atoll(target.c_str())), "spend");
    if (command == "camp")
        return Answer(m_game.ChooseCamp(std::atoi(target.c_str())), "camp");
    if (command == "pk-value") {
        // Stays 0 when no player is named, and 0 stands for the latest client's role.
        long long player = 0;
        in >> player;
        return Answer(m_game.SetPkValue(std::atoi(target.c_str()), player), "pk-value");
    }
    if (command == "guild-fund")
        return Answer(m_game.GuildFund(std::atoi(target.c_str())), "guild-fund");
    if (command == "daily-goal") {
        int times = 1;
        in >> times;
        return Answer(m_game.DailyGoalDone(std::atoi(target.c_str()), times), "daily-goal");
    }
    if (command == "guard-done")
        return Answer(m_game.GuardDone(), "guard-done");
    if (command == "resident-done")
        return Answer(m_game.ResidentTasksDone(std::atoi(target.c_str())), "resident-done");
    if (command == "daily-done") {
        // The second number is optional: "daily-done 5" passes 5 tasks and 0 bought.
        int bought = 0;
        in >> bought;
        return Answer(m_game.DailyTasksDone(std::atoi(target.c_str()), bought), "daily-done");
    }
    // A false result is not about a missing client here, so it gets its own text instead of going
    // through Answer.
    if (command == "next-day")
        return m_game.NextDay() ? "ok next-day" : "no next-day: the clock stands a year ahead";
    if (command == "age-role") {
        // Only digits pass, which keeps out signs and stray letters that atoi would accept or turn
        // into 0. An empty target holds no wrong character and therefore needs its own test. Three
        // digits at most means that 0 to 999 reaches AgeRole.
        if (target.empty() || target.find_first_not_of("0123456789") != std::string::npos ||
            target.size() > 3)
            return "bad age-role " + target;
        return Answer(m_game.AgeRole(std::atoi(target.c_str())), "age-role");
    }
    if (command == "rune-levels") {
        // The levels are one word, so the commas must stand without blanks: "rune-levels 2 3,4,5"
        // is slot 2 with levels 3, 4 and 5.
        std::string list;
        in >> list;
        std::vector<int> levels;
        std::istringstream cells(list);
        // An empty cell counts as level 0, so "3,,5" gives 3, 0, 5 and the later levels keep their
        // positions. A comma at the very end adds no cell.
        for (std::string cell; std::getline(cells, cell, ',');)
            levels.push_back(std::atoi(cell.c_str()));
        // The empty test comes first, so a line without levels never reaches RuneLevels and is
        // answered like a missing client.
        return Answer(!levels.empty() && m_game.RuneLevels(std::atoi(target.c_str()), levels), "rune-levels");
    }
    if (command == "copy-time") {
        // The same digit test as for age-role, but with up to six digits: 0 to 999999 seconds,
        // which fits an int.
        if (target.empty() || target.find_first_not_of("0123456789") != std::string::npos ||
            target.size() > 6)
            return "bad copy-time " + target;
        m_game.CutCopyTime(std::atoi(target.c_str()));
        return "ok copy-time";
    }
    // Must stand before the plain "hold" branch. That one would read the target "login" as not
    // being "on" and so let the monsters go, while the account logins stayed as they were.
    if (command == "hold" && target == "login") {
        std::string on;
        in >> on;
        m_login.SetHoldLogin(on == "on");
        return "ok hold login";
    }
    if (command == "hold") {
        m_game.HoldMonsters(target == "on");
        return "ok hold";
    }
    if (command == "ba-state") {
        // An empty text is how BaSuitState says there is nothing to report, so the state itself
        // must never be empty. The branch for growth-state relies on the same rule.
        const std::string state = m_game.BaSuitState();
        return state.empty() ? "no-client ba-state" : "ok ba-state " + state;
    }
    if (command == "growth-state") {
        const std::string state = m_game.FourImagesState();
        return state.empty() ? "no-client growth-state" : "ok growth-state " + state;
    }
    if (command == "pay-notify")
        return Answer(m_game.PayNotify(std::atoll(target.c_str())), "pay-notify");
    // One answer serves both settings, and the inner test picks the setter. "pay-direct on"
    // therefore changes only the direct purchase and leaves the notification switch alone.
    if (command == "pay-auto-notify" || command == "pay-direct") {
        if (command == "pay-direct")
            m_game.SetPayDirectBuy(target == "on");
        else
            m_game.SetPayAutoNotify(target == "on");
        return "ok " + command;
    }
    if (command == "delay") {
        // After the server word the order is id, milliseconds, count. Missing numbers leave 0 for
        // the first two, which the test below refuses, while the count may be left out and is then
        // 1. "delay game 12009 90000" thus holds one frame of 12009, for 60000 ms after the cut.
        int id = 0, ms = 0, count = 1;
        in >> id >> ms >> count;
        if (id <= 0 || ms <= 0 || count <= 0)
            return "error delay: needs an id, a delay in ms and a count above 0";
        // A minute at most: a longer hold would only look like a dead server.
        server.Hold(id, std::min(ms, 60000), count);
        return "ok delay";
    }
    if (command == "pay-reply-delay") {
        // As with create-code, -1 stands for every reply from now on.
        int count = -1;
        in >> count;
        m_game.SetPayReplyDelay(std::atoi(target.c_str()), count);
        return "ok pay-reply-delay";
    }
    if (command == "mine-round")
        return Answer(m_game.MineRoundWaited(), "mine-round");
    if (command == "castle-war") {
        // Needs no client and reports no result, so the answer is a plain ok.
        m_game.FightCastleWar();
        return "ok castle-war";
    }
    if (command == "castle-war-score")
        return Answer(m_game.CastleWarScore(std::atoi(target.c_str())), "castle-war-score");
    if (command == "onhook-away") {
        // Read as text so that a missing level can be told from a typed 0: "onhook-away 3600"
        // means level 1. The line has the seconds first, but OnhookAway takes the level first.
        std::string level;
        in >> level;
        return Answer(
            m_game.OnhookAway(level.empty() ? 1 : std::atoi(level.c_str()), std::atoll(target.c_str())),
            "onhook-away");
    }
    if (command == "hurt")
        return Answer(m_game.Hurt(std::atoi(target.c_str())), "hurt");
    if (command == "teleport") {
        // Missing coordinates stay 0, so "teleport 0" asks for the point 0, 0 for the latest
        // client's player.
        double x = 0, z = 0;
        in >> x >> z;
        return m_game.Teleport(std::atoll(target.c_str()), x, z) ? "ok teleport" : "bad teleport " + target;
    }
    if (command == "pet") {
        // Target names the player, 0 for the latest client's, and the pet's row follows it. The id
        // in the answer is the one remove-pet expects.
        int dataId = 0;
        in >> dataId;
        const std::int64_t id = m_game.AddPet(std::atoll(target.c_str()), dataId);
        return id ? "ok pet " + std::to_string(id) : "bad pet " + target;
    }
    if (command == "carriage") {
        int dataId = 0;
        // A row that is missing or no number falls back to 20005. Testing the read matters for the
        // second case, in which the stream stores 0.
        if (!(in >> dataId))
            dataId = 20005;
        const std::int64_t id = m_game.AddCarriage(std::atoll(target.c_str()), dataId);
        return id ? "ok carriage " + std::to_string(id) : "bad carriage " + target;
    }
    if (command == "escort-arrive")
        return m_game.EscortArrive(std::atoll(target.c_str())) ? "ok escort-arrive"
                                                               : "bad escort-arrive " + target;
    if (command == "remove-pet")
        return m_game.RemovePet(std::atoll(target.c_str())) ? "ok remove-pet" : "bad remove-pet " + target;
    if (command == "status")
        return "ok status " + m_game.Status();
    // This and the following frame commands use SendRaw with header bytes written by hand, because
    // SendFrame takes only an id and a body and leaves no say in the length. The first two bytes
    // are the length, low byte first, so 03 00 is 3.
    if (command == "malformed")
        return Answer(server.SendRaw({0x03, 0x00, 0x00}), "malformed");
    if (command == "frame-zero")
        return Answer(server.SendRaw({0x00, 0x00, 0x4E, 0x4E}), "frame-zero");
    // Length 3 is less than the four header bytes that are sent with it.
    if (command == "frame-short")
        return Answer(server.SendRaw({0x03, 0x00, 0x4E, 0x4E}), "frame-short");
    if (command == "frame-huge") {
        std::vector<std::uint8_t> bytes{0xFF, 0xFF, 0x4E, 0x4E};
        // The length says 65535 but only 64 bytes follow in all, so a receiver that waits for the
        // whole frame keeps waiting.
        bytes.resize(64, 0);
        return Answer(server.SendRaw(bytes), "frame-huge");
    }
    if (command == "frame-cut") {
        // The header is written with length 100 while only 10 zero bytes come after it, so the
        // frame is still incomplete when the connection closes.
        std::vector<std::uint8_t> bytes(FrameHeader::kSize + 10, 0);
        FrameHeader::Write(bytes.data(), static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_servertime),
                           100);
        // The result is kept from before the drop, since the answer must tell whether a client got
        // the bytes. The order also matters to the client: first the partial frame, then the
        // close.
        const bool sent = server.SendRaw(bytes);
        server.Drop();
        return Answer(sent, "frame-cut");
    }
    if (command == "flood") {
        // Count comes before id, so an id can be given only together with a count. A number too
        // large for int is stored as the largest int and is refused by the limit below.
        int count = 100000;
        int id = 0;
        in >> count >> id;
        // Each frame costs its bytes before the one write: a count past this would ask for
        // gigabytes and end the server.
        if (count > kMaxFloodFrames)
            return "bad flood " + std::to_string(count) + " (at most " + std::to_string(kMaxFloodFrames) +
                   ")";
        // Follows the same test as the choice of server above, so the default id belongs to the
        // server that sends it.
        const auto fallback = target == "login" ? ProtoNetWorkMessage::GameCode::CMD_LS2C_Announcement
                                                : ProtoNetWorkMessage::GameCode::cmd_gs2c_servertime;
        // Ids from 1 to 0x7FFF are used as typed. Others fall back without a word: "flood game 10
        // 40000" sends ten frames of the server time id, because 40000 is above 32767.
        const int floodId = id > 0 && id <= 0x7FFF ? id : static_cast<int>(fallback);
        // A count of 0 or below, which is also what unreadable text leaves, becomes the default of
        // 100000. Flood thus never sees a negative number.
        return Answer(server.SendRaw(Flood(floodId, count > 0 ? count : 100000)), "flood");
    }
    if (command == "http-silent") {
        m_http.SetSilentList(target == "on");
        return "ok http-silent";
    }
    if (command == "http-endless") {
        m_http.SetEndlessList(target == "on");
        return "ok http-endless";
    }
    if (command == "list-review") {
        // A missing number is 0 here, so a plain "list-review" sets the switch to 0.
        m_http.SetReview(std::atoi(target.c_str()));
        return "ok list-review";
    }
    if (command == "list-track") {
        m_http.SetTrack(std::atoi(target.c_str()));
        return "ok list-track";
    }
    if (command == "rolestate") {
        // A missing number must become -1, which leaves the choice to the rules. atoi alone would
        // give 0 and force that rolestate on every enter.
        m_game.SetRoleState(target.empty() ? -1 : std::atoi(target.c_str()));
        return "ok rolestate";
    }
    if (command == "list") {
        // Without a value until ParseListMode accepts the word. A wrong word returns before any
        // setter runs, so the current mode stays.
        ListMode next;
        if (!ParseListMode(target, next))
            return "bad list " + target;
        std::string text;
        // Takes the rest of the line with its blanks, unlike the word-by-word reads elsewhere.
        // std::ws first skips the gap after the mode, which would otherwise begin the text.
        std::getline(in >> std::ws, text);
        m_http.SetListMode(next);
        // The text is replaced only in this mode, so "list normal" leaves the earlier maintenance
        // text as it was. For the other modes typed text is read and dropped.
        if (next == ListMode::Maintenance)
            m_http.SetMaintenanceText(text);
        return "ok list";
    }
    // Reached only after both helpers and every branch have passed the command by, so a new branch
    // must stand above this line.
    return "unknown " + command;
}

}  // namespace DevServer

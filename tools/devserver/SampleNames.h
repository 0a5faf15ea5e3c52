#pragma once

#include <string>

// Names of the local server's own guilds, their leaders and the players that fill its boards,
// in the game's language, the same for one number on every run.
namespace DevServer {

// The sample guild of id `id` (1 and up): 龙腾, 凤舞, ...
std::string SampleGuildName(int id);
// The leader of the sample guild of id `id`.
std::string SampleLeaderName(int id);
// A board's player at place `at` (0 and up) of board `board`, one name each up to 400 places.
std::string SampleRankedName(int board, int at);
// Whether `name` is one the server's own players may bear (a board's, an arena rival's, a guild
// leader's): they live on every server, so no new role may take one.
bool SamplePlayerName(const std::string& name);

}  // namespace DevServer

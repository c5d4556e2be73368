// Help topics that several screens set (the topic numbers of brntr.hlp).
#pragma once

namespace topic {
constexpr int kNames = 1;       // league, commissioner, team and owner names
constexpr int kPlayerName = 2;  // the name of a player being signed or taken
constexpr int kTeamCount = 3;
constexpr int kPurchasePrice = 4;
constexpr int kEditName = 5;
constexpr int kDateEntry = 14;
constexpr int kStatEntry = 16;
constexpr int kStatsInProgress = 17;  // the other league's update is unfinished
constexpr int kLeagueFilesMissing = 20;
constexpr int kLeagueType = 21;
constexpr int kEditBench = 22;
constexpr int kConfirm = 25;  // "Is Data Correct?", "Correct?" and the like
constexpr int kEditActive = 77;
constexpr int kYesNoQuestion = 94;
constexpr int kClubTable = 96;  // the installation's choice of the league's clubs
}  // namespace topic

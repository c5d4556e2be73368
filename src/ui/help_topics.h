// The help topics that the screens show on F1 (the topic numbers of
// brntr.hlp, whose texts are data/help/topics.txt).
#pragma once

namespace topic {

// Typed entries and their messages.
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

// Menus whose items share one topic.
constexpr int kLeagueEditor = 42;
constexpr int kAccountsReceivable = 63;  // the list of what each team owes
constexpr int kPositionMenu = 68;
constexpr int kClubMenu = 69;
constexpr int kPlayerChooser = 70;
constexpr int kTeamMenu = 71;
constexpr int kTradeMarking = 72;
constexpr int kOffSeasonMarking = 73;

// Help bases: menus whose items have topics of their own, by MenuHelpTopic.
constexpr int kPullDownBase = 1000;  // times the pull-down's number, 1-4
constexpr int kPlayerOptionsBase = 5000;
constexpr int kDraftTeamMenuBase = 6000;
constexpr int kDraftQuitMenuBase = 6500;
constexpr int kPrizeFundBase = 7000;
constexpr int kRosterPrintBase = 8000;

}  // namespace topic

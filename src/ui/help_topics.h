// The help topics that the screens show on F1 (the topic numbers of
// brntr.hlp, whose texts are data/help/topics.txt). Every input is given its
// topic at the call; a topic shown in several places is named once here.
#pragma once

namespace topic {

// Typed entries and their messages.
constexpr int kNames = 1;       // league, commissioner, team and owner names
constexpr int kPlayerName = 2;  // the name of a player being signed or taken
constexpr int kTeamCount = 3;
constexpr int kPurchasePrice = 4;  // an auction's price
constexpr int kEditName = 5;       // the player edit's fields show topics 5, 77 and 22
constexpr int kDataPath = 6;
constexpr int kPathNotValid = 7;
constexpr int kDiskSpace = 8;
constexpr int kContractLength = 9;
constexpr int kSpendingLimit = 10;
constexpr int kTradeFee = 11;
constexpr int kFreeAgentFee = 12;
constexpr int kRosterMoveFee = 13;
constexpr int kDateEntry = 14;
constexpr int kStatEntry = 16;  // with the innings sentence for a pitcher
constexpr int kEditBench = 22;
constexpr int kAmountPaid = 23;
constexpr int kPlayerSearch = 37;
constexpr int kEditActive = 77;
constexpr int kCopies = 77;  // the newsletter's copies
constexpr int kExtensionYears = 78;
constexpr int kNotes = 81;  // the newsletter's notes

// Questions and choices.
constexpr int kLeagueType = 21;
constexpr int kConfirm = 25;  // "Is Data Correct?", "Correct?" and the like
constexpr int kRelease = 84;
constexpr int kInstructions = 85;       // print the instructions?
constexpr int kNextClubOrRound = 87;    // on to the next club of the update, or the next round of the draft
constexpr int kReleaseGuaranteed = 88;  // the close-out's release of a guaranteed contract
constexpr int kAddNotes = 89;
constexpr int kCloseOutDraft = 90;
constexpr int kYesNoQuestion = 94;
constexpr int kReleaseFee = 95;     // the fee of a guaranteed contract released in the season
constexpr int kClubTable = 96;      // the installation's choice of the league's clubs
constexpr int kScoring = 97;        // its choice of the league's scoring,
constexpr int kOwnCategories = 98;  // the categories of a list of the league's own
constexpr int kPointsRule = 99;     // and the points a place earns

// Refusals and notices.
constexpr int kStatsInProgress = 17;  // the other league's update is unfinished
constexpr int kDraftHeld = 18;
constexpr int kConfigurationMissing = 19;
constexpr int kLeagueFilesMissing = 20;
constexpr int kTeamRequired = 75;
constexpr int kUpdateStopped = 76;
constexpr int kSeasonInProgress = 79;  // a draft refused, or rosters over its limit
constexpr int kRosterIncomplete = 80;  // also a roster file missing at the update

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
// The topics of the second pull-down's items 2-7, the options that work on
// the selected team: the help window says which team that is.
constexpr int kFirstTeamOption = 29;
constexpr int kLastTeamOption = 34;
constexpr int kPlayerOptionsBase = 5000;
constexpr int kDraftTeamMenuBase = 6000;
constexpr int kDraftQuitMenuBase = 6500;
constexpr int kPrizeFundBase = 7000;
constexpr int kRosterPrintBase = 8000;

}  // namespace topic

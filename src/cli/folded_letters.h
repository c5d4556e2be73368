// What of a text from someone else's file counts when it is matched against
// the league's names (a player's, a club's): its letters and digits,
// compatibility-decomposed, case-folded and without marks, so that "É" gives
// "e", "ß" "ss", "ø" "o" and "²" "2". One folding for every such match.
#pragma once
#include <string>
#include <string_view>

// What becomes of a character beyond ASCII that is neither a letter nor a
// digit ("†", "♥"): dropped, as a mark after a player's name counts for
// nothing, or kept, so that a text holding one matches no name without it.
// ASCII other than letters and digits counts for nothing either way.
enum class OtherCharacters { kDropped, kKept };

// Appends what of one character counts.
void AppendFoldedLetters(char32_t cp, std::string& out, OtherCharacters others);

// A whole UTF-8 text folded a character at a time; a broken sequence is a
// character that is neither letter nor digit.
std::string FoldedLetters(std::string_view utf8, OtherCharacters others);

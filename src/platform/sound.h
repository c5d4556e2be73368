// The two signal tunes. The terminal has no tones: a tune rings the bell
// once and the program waits for as long as the tune would sound.
#pragma once
#include <string>

struct Host;

// Length in milliseconds of a tune written in the music macro language
// (T tempo, L length, MN/ML/MS, O octave, < >, notes A-G with # + -,
// lengths and dots, P pauses, N notes).
int MusicLengthMs(const std::string& music);

// The music strings of tunes 1 and 2; empty for any other number.
std::string TuneMusic(int tune);

// Plays tune 1 (a refused key, a warning) or tune 2 (not in a draft
// league); any other number is silent.
void PlayTune(Host& host, int tune);

#pragma once
// The program works only with "," as the user's decimal separator. The user setting is the file
// $XDG_CONFIG_HOME/kalvaro/decimal-separator when it exists, else the numeric locale of the
// environment (LC_ALL, LC_NUMERIC, LANG, in that order, as Qt reads them).
#include <string>

// The file that holds the user's decimal separator.
std::string PlikSeparatora();
// The user's decimal separator as a text.
std::string SeparatorDziesietny();
// True when it is ",". Otherwise writes "," as the user setting, says so in one line on stderr
// and returns false: the program then ends, and the next start runs.
bool SprawdzSeparatorDziesietny();

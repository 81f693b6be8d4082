// What the check of whole numbers must refuse, each line marked "refused", beside what it must let pass. Read by the
// check only, never built: the folder names mimic the game's so that the check takes the file for one of its own.
#include "app/Conversions.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Bounded.h"
#include "base/Text.h"

namespace lumora {

int64_t cast(double count) { return static_cast<int64_t>(count); }  // refused
int implicitly(double count) { return count; }                      // refused
long rounded(double hours) { return std::lround(hours * 3600); }    // refused
int64_t whole(double count) { return wholeOf<int64_t>(count); }
int64_t ownSum(double seconds) { return static_cast<int64_t>(seconds); }  // not from outside

int fromText(const std::string& text) { return std::stoi(text); }                      // refused
long long fromLongText(const std::string& text) { return std::stoll(text); }           // refused
long fromCText(const char* text) { return std::strtol(text, nullptr, 10); }            // refused
int fromOldText(const char* text) { return std::atoi(text); }                          // refused
intmax_t fromWideText(const char* text) { return std::strtoimax(text, nullptr, 10); }  // refused
int64_t parsed(const std::string& text) { return parseInteger(text).value_or(0); }

}  // namespace lumora

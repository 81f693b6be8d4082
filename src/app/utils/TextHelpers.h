// Counting, cutting and checking names and messages, and snippets of rich-label mark-up.
//
// Texts are UTF-8; an invalid byte counts as one narrow character.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace lumora {

struct NicknameCount {
  /// A multi-byte character counts 2, any other 1.
  int count = 0;
  /// The longest beginning of the text whose count is within the limit.
  std::string prefix;
};

NicknameCount getNicknameCharCount(std::string_view text, int limit);
std::vector<std::string> workListWithString(std::string_view text);
size_t getCharCount(std::string_view text);
/// The first so many characters.
std::string SubStringWithLength(std::string_view text, size_t length);
/// The width at a font size: half of it for a one-byte character, all of it for any other.
double getCharLen(std::string_view text, double size);

/// Whether no character is an ASCII one; true for an empty text.
bool checkChinessWord(std::string_view text);
/// Whether the text is a mainland mobile number.
bool CheckIsMobile(std::string_view text);
/// A server's text made safe to show as styled text: its angle brackets become full-width ones, so that it can
/// neither open a tag nor name a picture.
std::string withoutRichTags(std::string_view text);
/// "true", "True", "TRUE" and "1" are true, their opposites false, and anything else the default.
bool BoolWithString(std::string_view text, bool fallback = false);

/// Replaces each "#key#" by its value.
std::string convertFormatTxt(std::string_view text, const std::map<std::string, std::string>& values);
/// The same for a dialog's text, which its table may lack.
std::string replaceStr(const std::optional<std::string>& text, const std::map<std::string, std::string>& values);
/// Logs each character on a line of its own.
void print_char(std::string_view text);

/// The opaque colour of a text that ends in six hexadecimal digits.
std::optional<Color> convertColor(std::string_view text);

/// For each "<" of a styled text, the place just after the ">" that balances it, or npos: the tags as the rich label
/// reads them.
std::vector<size_t> richTagEnds(std::string_view text);
/// The name that a tag opens or closes, in lower case; empty for a tag without one.
std::string richTagName(std::string_view tag);
/// A styled text that is to be joined to others, made to keep its mark-up to itself: elements that it leaves open are
/// closed at its end, a closing tag that finds none of its own open is dropped, and an angle bracket that opens no tag
/// becomes a full-width one, as it could otherwise take a later text's ">" for its end.
std::string sealedRichText(std::string_view text);
/// Each line break becomes a blank (or what is given in its place), for text that has only one line to show it on.
std::string onOneLine(std::string_view text, std::string_view blank = " ");

std::string getImageText(std::string_view source, double scale = 1, double rotation = 0);
std::string getColorText(std::string_view color = "#ff0000", std::string_view text = "");
std::string getTextWithFontFromat(std::string_view text = "", std::string_view color = "#111111", int size = 24,
                                  std::string_view face = "");

}  // namespace lumora

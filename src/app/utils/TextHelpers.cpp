/*
 * Works on UTF-8 text for names, messages and the rich label. The counting and cutting functions
 * go by the characters that utf8Characters() finds, so they do not split one in the middle. For
 * styled text, richTagEnds() pairs the angle brackets and sealedRichText() walks along those
 * pairs, keeping a stack of open elements. The functions share no state.
 */
#include "app/utils/TextHelpers.h"

#include <algorithm>

#include "app/utils/Logging.h"
#include "base/Text.h"

namespace lumora {
namespace {

int widthOf(std::string_view character) { return character.size() > 1 ? 2 : 1; }

}  // namespace

NicknameCount getNicknameCharCount(std::string_view text, int limit) {
  NicknameCount result;
  for (const std::string_view character : utf8Characters(text)) {
    result.count += widthOf(character);
    // Every width is at least 1, so once the count has passed the limit nothing more is added and
    // the prefix has no gaps. With a limit of 2, "a中b" gives the prefix "a" and a count of 4.
    if (result.count <= limit) result.prefix += character;
  }
  return result;
}

std::vector<std::string> workListWithString(std::string_view text) {
  const auto characters = utf8Characters(text);
  return {characters.begin(), characters.end()};
}

size_t getCharCount(std::string_view text) { return utf8Characters(text).size(); }

std::string SubStringWithLength(std::string_view text, size_t length) {
  const auto characters = utf8Characters(text);
  // The characters are views into the text, so the difference of the pointers is a byte offset.
  // For "a中b" and length 2 it is 4, which leaves "a中".
  return std::string(length < characters.size() ? text.substr(0, characters[length].data() - text.data()) : text);
}

// Only the count is wanted, so the limit does not matter. "a中" counts 3, which at size 20 makes a
// width of 30.
double getCharLen(std::string_view text, double size) { return getNicknameCharCount(text, 0).count * size / 2; }

bool checkChinessWord(std::string_view text) {
  // Tests the byte length only, so accented letters and emoji pass as well.
  return std::ranges::all_of(utf8Characters(text), [](std::string_view character) { return character.size() > 1; });
}

bool CheckIsMobile(std::string_view text) {
  // The length comes first because it keeps the two index accesses within the text.
  return text.size() == 11 && text[0] == '1' && text[1] >= '3' && text[1] <= '8' &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool BoolWithString(std::string_view text, bool fallback) {
  if (text == "true" || text == "True" || text == "TRUE" || text == "1") return true;
  if (text == "false" || text == "False" || text == "FALSE" || text == "0") return false;
  return fallback;
}

std::string convertFormatTxt(std::string_view text, const std::map<std::string, std::string>& values) {
  std::string result(text);
  // Keys are replaced in sorted order, each in the result of the one before. A value that contains
  // "#b#" is therefore filled in as well if it was put in for key "a".
  for (const auto& [key, value] : values) result = replaceAll(result, fmt::format("#{}#", key), value);
  return result;
}

std::string replaceStr(const std::optional<std::string>& text, const std::map<std::string, std::string>& values) {
  if (!text) printError("ERROR not found alert config");
  return convertFormatTxt(text.value_or(""), values);
}

void print_char(std::string_view text) {
  for (const std::string_view character : utf8Characters(text)) printInfo("{}", character == " " ? "empty" : character);
}

std::optional<Color> convertColor(std::string_view text) {
  constexpr size_t kDigits = 6;
  if (text.size() < kDigits - 1) return std::nullopt;
  // Of five digits, the first alone is red.
  return Color::parse(fmt::format("#{:0>6}", text.substr(text.size() - std::min(text.size(), kDigits))));
}

std::string getImageText(std::string_view source, double scale, double rotation) {
  return fmt::format("<img src={} scale={} rotate={}  />", source, numberText(scale), numberText(rotation));
}

std::string getColorText(std::string_view color, std::string_view text) {
  return fmt::format("<div fontcolor={}>{}</div>", color, text);
}

std::string getTextWithFontFromat(std::string_view text, std::string_view color, int size, std::string_view face) {
  return fmt::format("<font size='{}' face='{}' color='{}'>{}</font>", size, face, color, text);
}

std::string withoutRichTags(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  // Going byte by byte is enough, as no byte of a multi-byte UTF-8 character equals an ASCII
  // bracket.
  for (const char c : text) {
    if (c == '<') {
      plain += "＜";
    } else if (c == '>') {
      plain += "＞";
    } else {
      plain += c;
    }
  }
  return plain;
}

std::vector<size_t> richTagEnds(std::string_view text) {
  std::vector<size_t> ends(text.size(), std::string_view::npos);
  std::vector<size_t> open;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') open.push_back(i);
    if (text[i] != '>' || open.empty()) continue;
    // The innermost open bracket gets the end: in "<a<b>>" the one at 2 ends at 5 and the one at 0
    // at 6. A ">" with nothing open is passed over above.
    ends[open.back()] = i + 1;
    open.pop_back();
  }
  return ends;
}

std::string richTagName(std::string_view tag) {
  // Skips the bracket and the slash, so "</DIV>" gives "div".
  const auto first = std::ranges::find_if(tag, isAsciiAlphanumeric);
  return toLower({first, std::find_if_not(first, tag.end(), isAsciiAlphanumeric)});
}

std::string sealedRichText(std::string_view text) {
  const std::vector<size_t> ends = richTagEnds(text);
  std::vector<std::string> open;
  std::string sealed;
  sealed.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '<') {
      sealed += text[at];
      continue;
    }
    if (ends[at] == std::string_view::npos) {
      sealed += "＜";
      continue;
    }
    const std::string_view tag = text.substr(at, ends[at] - at);
    // Set to the tag's last byte, as the loop's own step then moves past it. Brackets nested in
    // the tag are thus copied along with it.
    at = ends[at] - 1;
    if (tag.starts_with("</")) {
      // As the label does: a closing tag ends the innermost element, whatever its name.
      if (open.empty()) continue;
      open.pop_back();
    } else if (!tag.ends_with("/>")) {
      // Tags that end in "/>" hold no content and so need no closing later.
      open.push_back(richTagName(tag));
    }
    sealed += tag;
  }
  // Closes from the innermost outwards: "<div><font>x" gains "</font></div>".
  for (auto name = open.rbegin(); name != open.rend(); ++name) sealed += "</" + *name + ">";
  return sealed;
}

std::string onOneLine(std::string_view text, std::string_view blank) {
  // The pair has to go first, or each "\r\n" would turn into two blanks.
  return replaceAll(replaceAll(replaceAll(text, "\r\n", blank), "\r", blank), "\n", blank);
}

}  // namespace lumora

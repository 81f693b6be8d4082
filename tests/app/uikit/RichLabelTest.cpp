/*
 * Follows rich text from mark-up to screen: parsing into elements, building nodes from them,
 * breaking these into lines and revealing them one at a time. Parser results are flattened to
 * strings by describe(), so a whole parse can be compared at once. Labels from labelOf() can be
 * measured without a stage; those that need frames are placed on it. Several tests feed broken or
 * oversized mark-up and expect bounded output instead of an error.
 */
#include <fmt/format.h>

#include "app/uikit/richlabel/RichElements.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "base/Runtime.h"
#include "engine/text/Label.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

using enum RichLabelType;

/// "div{fontsize=30}[y]" for each element; a quoted or plain text value is in quotes.
std::string describe(const std::vector<RichElement>& elements) {
  std::string text;
  for (const RichElement& element : elements) {
    text += element.labelname;
    for (const auto& [key, value] : element.attributes) {
      const char* quote = std::holds_alternative<std::string>(value) ? "'" : "";
      // The quote is used twice by its number, before and after the value. It tells the text '26'
      // from the number 26, which would otherwise print alike.
      text += std::visit([&](const auto& held) { return fmt::format("{{{0}={1}{2}{1}}}", key, quote, held); }, value);
    }
    // An element without content ends in a semicolon, so it differs from one with empty content,
    // which prints as [].
    text += element.content ? "[" + *element.content + "]" : ";";
  }
  return text;
}

using RichLabelTest = UiTest;

RichLabel::Params params(float maxWidth = 0) { return {.fontSize = 20, .maxWidth = maxWidth, .lineSpace = 5}; }

std::unique_ptr<RichLabel> labelOf(std::string_view text, const RichLabel::Params& settings = params()) {
  auto label = create<RichLabel>(settings);
  label->setString(text);
  return label;
}

TEST_F(RichLabelTest, ParsesMarkUp) {
  // Plain text becomes an element of the default type. An inner element of the same tag splits the
  // outer one, which resumes with its own attributes, as x, y and z show. A line break between two
  // elements vanishes but one inside an element stays. Tag names and keys are lowered and unquoted
  // values typed: 0x10 becomes 16, and 000000 the number 0 rather than a colour. An unquoted value
  // runs up to the space or bracket, so it takes in the slash of "a.png/>".
  const std::pair<std::string, std::string> cases[] = {
      {"买<div1 bold=true fontcolor=#ff8f2b>50个</div1>蛋", "div[买]div1{bold=true}{fontcolor='#ff8f2b'}[50个]div[蛋]"},
      {"<div fontsize=32>a</div>\n<div1>b</div1>", "div{fontsize=32}[a]div1[b]"},
      {"<img src='#a.png' scale=0.6 />", "img{scale=0.6}{src='#a.png'};"},
      {"<img src=a.png/>", "img{src='a.png/'};"},
      {"<img src='a.png'></img>", ""},
      {"<div1>\n</div1>", "div1[\n]"},
      {"<div c=#f00>x<div s=30>y</div>z</div>", "div{c='#f00'}[x]div{s=30}[y]div{c='#f00'}[z]"},
      {"<div1 o=3,#6E>A<div1><div1 c=#fff>B<div1>", "div1{o='3,#6E'}[A]div1{c='#fff'}[B]"},
      {"<div>a<div1>b</div>c</div>", "div[a]div[a<div1>b</div>c]"},
      {"a<b>c", "div[a]"},
      {"1 < 2", "div[1 < 2]"},
      {"</div>x", ""},
      {"<DIV Size=26 k=TRUE n=0x10 q='26' c=000000 d =1>t</Div>", "div{c=0}{k=true}{n=16}{q='26'}{size=26}[t]"},
      {"<div a='x y=1'>t</div>", "div{a=''x'}{y='1''}[t]"},
      {"", ""},
  };
  for (const auto& [markUp, expected] : cases) {
    EXPECT_EQ(describe(parseRichText(markUp, DEFAULT_TYPE_DIV)), expected) << markUp;
  }
  EXPECT_EQ(describe(parseRichText("a<div1>b</div1>", DEFAULT_TYPE_DIV1)), "div1[a]div1[b]");
}

TEST_F(RichLabelTest, BuildsWhatIsSoundInHostileMarkUp) {
  const std::string logo = runtime().files.find("image/logo.png").value();
  // A <div> makes one node per character and a picture one more, so the count tells whether an
  // image was accepted: after the "a", 2 means yes and 1 no. An absolute path, a path with "..", a
  // missing file and a file that is no picture are turned down. The width limit catches sizes and
  // scales that were taken at face value.
  const struct {
    std::string markUp;
    std::string shown;
    size_t nodes;
  } cases[] = {
      {"a<div shadow=1,2 outline=1,2,3>b</div>c", "abc", 3},
      {"a<blink>b</blink>c", "ac", 2},
      {"a<>b</>c", "ac", 2},
      {"a<div fontsize=1e300 outline=1e9,#zz shadow=nan,inf,0,0>b</div>", "ab", 2},
      {"a<div fontsize=-5 fontcolor=true>b</div>", "ab", 2},
      {"a<img src='image/logo.png' scale=1e300 rotate=1e308 />", "a", 2},
      {"a<img src='" + logo + "' />", "a", 1},
      {"a<img src='image/../image/logo.png' />", "a", 1},
      {"a<img src='#absent.png' /><img src='ccs/styles.json' /><img /><div />", "a", 1},
      {"{}%s%n<<<", "{}%s%n<<<", 9},
      {"\xF0\x9F", "\xF0\x9F", 2},
  };
  for (const auto& [markUp, shown, nodes] : cases) {
    const RichLabel& label = place(labelOf(markUp));
    EXPECT_EQ(label.plainText(), shown) << markUp;
    EXPECT_EQ(label.elements().size(), nodes) << markUp;
    EXPECT_THAT(label.getSize().width, testing::AllOf(testing::Gt(0), testing::Lt(20'000))) << markUp;
  }
  game.stats();
}

// Guards against quadratic growth. The second text is about 11,900 characters long, so its limit
// is near 59,500; repeating the outer element's 1000 attributes for each of its 1000 pieces would
// cost a million.
TEST_F(RichLabelTest, CraftedMarkUpCostsNoMoreThanItsLength) {
  std::string wrongClosings = "x";
  std::string manyAttributes = "<div";
  std::string manyPieces;
  for (int i = 0; i < 1000; ++i) {
    wrongClosings += "y<a></b>";
    manyAttributes += fmt::format(" k{}=1", i);
    manyPieces += "y<a/>";
  }
  for (const std::string& markUp : {wrongClosings, manyAttributes + ">" + manyPieces + "</div>"}) {
    size_t cost = 0;
    for (const RichElement& element : parseRichText(markUp, DEFAULT_TYPE_DIV)) {
      cost += element.content.value_or("").size() + element.attributes.size();
    }
    EXPECT_LT(cost, 5 * markUp.size());
  }
  // The number of nodes is capped however long the text is.
  EXPECT_EQ(labelOf(std::string(100'000, 'x') + "<div>y</div>")->elements().size(), RichElementBuilder::kMaxNodes);
}

TEST_F(RichLabelTest, BreaksAndMeasuresLines) {
  // Measured rather than written down, so the expected heights follow the font in use. The widths
  // count on 20 units per character.
  const float line = Label("字", {.size = 20}).contentSize().height;
  // The expected height is that of the filled lines plus 5 for each gap, but at least 10: four
  // lines have three gaps and get 15, while one or two lines get 10. A width of 60 just holds
  // three characters, and 59 breaks after the second.
  const struct {
    std::string markUp;
    float maxWidth;
    Size size;
    size_t lines;
  } cases[] = {
      {"", 0, {0, 10}, 0},
      {"一二三", 0, {60, line + 10}, 1},
      {"一二三", 60, {60, line + 10}, 1},
      {"一二三", 59, {40, 2 * line + 10}, 2},
      {"一\n二\n三\n四", 0, {20, 4 * line + 15}, 4},
      {"一\n\n二", 0, {20, 2 * line + 10}, 3},
      {"<div1>一二三</div1>", 30, {60, line + 10}, 1},
  };
  for (const auto& [markUp, maxWidth, size, lines] : cases) {
    const auto label = labelOf(markUp, params(maxWidth));
    EXPECT_NEAR(label->getSize().width, size.width, 0.01) << markUp;
    EXPECT_NEAR(label->getSize().height, size.height, 0.01) << markUp;
    EXPECT_EQ(label->getLinesCount(), lines) << markUp;
  }
  // A <div1> is not broken: too wide for the line, it moves down whole and leaves the first row
  // empty, though the count above stays at 1.
  EXPECT_TRUE(labelOf("<div1>一二三</div1>", params(30))->lines()[0].empty());

  RichLabel::Params centred = params(50);
  centred.align = TextAlign::kCenter;
  // Row and column count from zero. The lone third character is centred in the widest line, (40 -
  // 20) / 2 = 10, not in the allowed 50, which would give 15.
  EXPECT_FLOAT_EQ(labelOf("一二三", centred)->getElementWithRowCol(1, 0)->boundingBox().x, 10);
}

// The first node shows at once and the other five take between 0.2 and 0.3 seconds. The callback
// receives false when the text has run to its end and true when it was skipped.
TEST_F(RichLabelTest, TypesANodeAtATimeUntilSkipped) {
  RichLabel& label = place(labelOf(""));
  std::vector<bool> ends;
  label.setShowString("一二三四五六", [&](bool skipped) { ends.push_back(skipped); });
  EXPECT_TRUE(label.elements()[0]->isVisible());
  EXPECT_FALSE(label.elements()[1]->isVisible());
  game.wait(0.2);
  EXPECT_THAT(ends, testing::IsEmpty());
  game.wait(0.1);
  EXPECT_THAT(ends, testing::ElementsAre(false));

  label.setShowString("七八九", [&](bool skipped) { ends.push_back(skipped); });
  label.skipAction();
  EXPECT_TRUE(label.elements()[2]->isVisible());
  // Long enough for the typing to have ended by itself, so a timer that outlived the skip would
  // add a second call.
  game.wait(1);
  EXPECT_THAT(ends, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace lumora

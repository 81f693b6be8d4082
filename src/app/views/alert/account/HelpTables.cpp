/*
 * Builds ruled tables out of labels and thin colour layers. Each table's init names its columns
 * and rows and calls setTable, which stacks one node per row and takes their total as its own
 * size. That size must be known once the table is created, because the help page places its text
 * above it.
 */
#include "app/views/alert/account/HelpTables.h"

#include <algorithm>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Color kInk = Color::rgb(0x8B5B11);
constexpr Color kRuling = kInk.withAlpha(56);
constexpr float kRulingWidth = 2;
constexpr float kFontSize = 22;
constexpr float kRowHeight = 40;
constexpr Size kProseMargin{10, 3};

constexpr float kRateColumnWidth = 100;
constexpr float kNameColumnWidth = 60;
constexpr float kPinyinColumnWidth = 80;

// The line is centred on its border, so with a width of 2 it reaches 1 to either side of it.
void addRuling(Node& row, Vec2 centre, Size size) {
  Node* line = row.add<ColorLayer>(kRuling, size);
  line->setAnchorPoint(kAnchorCenter);
  line->setPosition(centre);
}

}  // namespace

// Rows are placed from the last to the first, because positions grow upwards and the header has to
// end on top. Nine rows of 40 put the last at 0, the header at 320 and make the table 360 high.
// Without rows the size stays zero.
void HelpTableNode::setTable(std::span<const Column> columns, std::span<const Row> rows) {
  Size size;
  for (size_t index = rows.size(); index-- > 0;) {
    Node* row = addChild(newCellNode(columns, rows[index], index == 0));
    row->setPositionY(size.height);
    size = {row->contentSize().width, size.height + row->contentSize().height};
  }
  setContentSize(size);
}

// Makes one whole row, not a single cell. The row must hold at least as many texts as there are
// columns.
std::unique_ptr<Node> HelpTableNode::newCellNode(std::span<const Column> columns, const Row& row, bool isHeader) {
  auto cell = create<Node>();
  // Holds the left edge and then the right edge of each column: widths of 60, 80 and 260 give 0,
  // 60, 140 and 400. The last entry is also the width of the row.
  std::vector<float> borders{0};
  float height = kRowHeight;
  for (size_t index = 0; index < columns.size(); ++index) {
    const auto [width, isProse] = columns[index];
    TextStyle style{.size = kFontSize, .color = kInk, .bold = isHeader};
    // Only prose below the header gets a fixed width, which makes it wrap: a column of 260 leaves
    // 240 for the text.
    if (isProse && !isHeader) style.dimensions.width = width - 2 * kProseMargin.width;
    Label* label = cell->add<Label>(std::string(row[index]), style);
    label->setPositionX(borders.back() + width / 2);
    // The highest label sets the height of the row, with 3 to spare above and below, but no row is
    // lower than 40.
    height = std::max(height, label->contentSize().height + 2 * kProseMargin.height);
    borders.push_back(borders.back() + width);
  }
  // This waits until all labels are measured, since a later column can still raise the height. It
  // also has to come before the rulings, which are children too and would be moved to the middle.
  for (const auto& label : cell->children()) label->setPositionY(height / 2);

  const float width = borders.back();
  cell->setContentSize({width, height});
  for (const float y : {0.f, height}) addRuling(*cell, {width / 2, y}, {width, kRulingWidth});
  for (const float x : borders) addRuling(*cell, {x, height / 2}, {kRulingWidth, height});
  return cell;
}

void HelpRwRateNode::init() {
  const Column columns[] = {{kRateColumnWidth}, {kRateColumnWidth}};
  const Row rows[] = {{"翻倍倍数", "概率"}, {"3", "28%"}, {"4", "23%"}, {"5", "16%"}, {"6", "10%"},
                      {"7", "8%"},          {"8", "6%"},  {"9", "5%"},  {"10", "4%"}};
  setTable(columns, rows);
}

void HelpNumberNode::init() {
  // The prose column takes what the two fixed ones leave: 260 of the default width of 400. The
  // width must therefore be well above 140.
  const Column columns[] = {{kNameColumnWidth},
                            {kPinyinColumnWidth},
                            {.width = width_ - kNameColumnWidth - kPinyinColumnWidth, .isProse = true}};
  const Row rows[] = {
      {"名称", "拼音", "数量级"},
      {"万", "[wàn]", "即10的4次方"},
      {"亿", "[yì]", "=10000万，即10的8次方"},
      {"兆", "[zhào]", "=10000亿，即10的12次方"},
      {"京", "[jīng]", "=10000兆，即10的16次方"},
      {"垓", "[gāi]", "=10000京，即10的20次方"},
      {"秭", "[zǐ]", "=10000垓，即10的24次方"},
      {"穰", "[ráng]", "=10000秭，即10的28次方"},
      {"沟", "[gōu]", "=10000穰，即10的32次方"},
      {"涧", "[jiàn]", "=10000沟，即10的36次方"},
      {"正", "[zhèng]", "=10000涧，即10的40次方"},
      {"载", "[zǎi]", "=10000正，即10的44次方"},
      {"极", "[jí]", "=10000载，即10的48次方"},
      {"恒", "[héng]", "=10000极，即10的52次方，全称“恒河沙”"},
      {"阿", "[ā]", "=10000恒，即10的56次方，全称“阿僧祗[qí]”"},
      {"那", "[nà]", "=10000阿，即10的60次方，全称“那由他”"},
      {"思", "[sī] ", "=10000那，即10的64次方，全称“不可思议”"},
      {"量", "[liàng]", "=10000思，即10的68次方，全称“无量”"},
      {"数", "[shù]", "=10000量，即10的72次方，全称“大数”"},
  };
  setTable(columns, rows);
}

}  // namespace lumora

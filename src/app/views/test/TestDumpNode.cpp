/*
 * Turns a table of parameters into indented text once, in the constructor, and shows that text in
 * a scroll view with a position bar. dump() calls itself for nested tables and leaves single
 * values to scalarText(). init() lays out the stored text and then passes the content height to
 * addScrollBar(), which needs it to size and move the bar.
 */
#include "app/views/test/TestDumpNode.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

constexpr float kTextSize = 16;
constexpr Color kBackground{200, 200, 200};
constexpr Color kScrollBarColor{255, 0, 0};
constexpr float kScrollBarWidth = 3;

// The table is built on the first call and kept. A key missing here is dropped from the dump
// together with everything below it, so a new parameter needs an entry to show up.
const std::map<std::string, std::string, std::less<>>& labels() {
  static const std::map<std::string, std::string, std::less<>> kLabels = {
      {"badDrawWeight", "摸牌权重-4较差"},
      {"bestDrawWeight", "摸牌权重-1极好"},
      {"dealCards", "发牌-13张"},
      {"dealControlType", "发牌-控制类型"},
      {"dealCount", "发牌-张数"},
      {"dealId", "发牌-类型"},
      {"dealModelId", "发牌-模型ID"},
      {"dealWinCards", "发牌-预留可胡牌"},
      {"doublePro", "加倍-选择加倍的概率"},
      {"goodDrawWeight", "摸牌权重-2较好"},
      {"isRobotMustGiveup", "机器人-是否必定认输"},
      {"isZhuoji", "翻鸡-是否控制"},
      {"k", "k值"},
      {"level", "ai等级"},
      {"maxPointDouble", "加倍-必加倍最大番数"},
      {"minPointWin", "加倍-不加倍最小番数"},
      {"normalDrawWeight", "摸牌权重-3普通"},
      {"normalKPlayer", "下叫前的参数"},
      {"notBeChowWin", "是否要避免点炮"},
      {"randomDrawWeight", "摸牌权重-5随机"},
      {"robotDealWinCount", "发牌-预留可胡牌张数"},
      {"robotDrawPro", "发牌机器人-摸牌概率"},
      {"robotDrawWinPro", "发牌机器人-自摸概率"},
      {"tingKPlayer", "下叫后的参数"},
      {"uid", "uid"},
      {"zhuojiPro", "翻鸡-控制的概率"},
  };
  return kLabels;
}

std::string scalarText(const Json& value) {
  // Up to 14 significant digits without trailing zeros: 13 gives "13" and 0.50 gives "0.5".
  if (const std::optional<double> number = value.number()) return fmt::format("{:.14g}", *number);
  if (const std::optional<std::string_view> text = value.stringView()) {
    std::string escaped;
    for (const char c : *text) {
      if (c == '"') escaped += '\\';
      escaped += c;
    }
    return escaped;
  }
  if (const std::optional<bool> flag = value.boolean()) return *flag ? "true" : "false";
  return "nil";
}

}  // namespace

TestDumpNode::TestDumpNode(const Json& params)
    : size_{static_cast<float>(params["size"]["width"].number().value_or(0)),
            static_cast<float>(params["size"]["height"].number().value_or(0))},
      text_(dump(params["data"]) + "\n") {}

std::string TestDumpNode::dump(const Json& value, int depth) {
  // A list's elements have no label, so a list writes no lines.
  if (!value.isObject() && !value.isArray()) return scalarText(value);
  std::vector<std::string> lines;
  for (const auto& [key, member] : value.members()) {
    const auto label = labels().find(key);
    if (label == labels().end()) continue;
    // A nested table's text begins with a line break, so its lines follow below "label = ", one
    // tab deeper.
    lines.push_back(std::string(depth, '\t') + label->second + " = " + dump(member, depth + 1));
  }
  // Whole entries are sorted, each with its nested lines inside it, so children stay with their
  // parent. {"k": 3, "level": 2} gives "ai等级 = 2" before "k值 = 3", by label and not by key.
  std::ranges::sort(lines);
  std::string text;
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

void TestDumpNode::init() {
  NodeBase::init();
  setContentSize(size_);
  add<ColorLayer>(kBackground, size_);
  auto* scroll = add<ScrollView>(size_);
  scroll->setBounceEnabled(true);
  // The labels draw no tabs: each level stands four spaces further in.
  std::string shown;
  for (const char c : text_) shown += c == '\t' ? std::string(4, ' ') : std::string(1, c);
  auto label = create<Label>(shown, TextStyle{.size = kTextSize, .color = kBlack, .dimensions = {size_.width - 10, 0}});
  label->setName("labDump");
  // At least the node's height, so that a short text hangs from the top edge and not from the
  // bottom.
  const float height = std::max(size_.height, label->contentSize().height);
  scroll->setInnerSize({size_.width, height});
  label->setAnchorPoint({0, 1});
  label->setPosition({5, height});
  scroll->container().addChild(std::move(label));
  scroll->jumpToStart();
  addScrollBar(*scroll, height);
}

void TestDumpNode::addScrollBar(ScrollView& scroll, float contentHeight) {
  // Only a dump taller than the node has anywhere to scroll.
  if (contentHeight <= size_.height) return;
  // The bar takes the share of the height that the view takes of the content: 400 high over 1600
  // gives 100.
  const float length = size_.height * size_.height / contentHeight;
  auto* bar = add<ColorLayer>(kScrollBarColor, Size{kScrollBarWidth, length});
  bar->setName("scrollBar");
  bar->setZOrder(1);
  const Weak<ColorLayer> shown(bar);
  const Weak<ScrollView> view(&scroll);
  // The scroll view keeps this callback, so the bar and the view are held weakly and checked on
  // each call.
  const auto follow = [this, shown, view, contentHeight, length] {
    if (!shown || !view) return;
    // The offset runs from size - content (the top showing) to 0 (the bottom showing).
    const float hidden = contentHeight - size_.height;
    // With those heights, 1200 are hidden: offset -1200 puts the bar at 300, -600 at 150 and 0 at
    // 0. The clamp holds it inside the node while the view bounces past an end.
    const float raised = std::clamp(-view->contentOffset().y / hidden, 0.f, 1.f);
    shown->setPosition({size_.width - kScrollBarWidth, raised * (size_.height - length)});
  };
  // Called once by hand, so that the bar stands right before the first scroll.
  follow();
  scroll.setScrollCallback(follow);
}

}  // namespace lumora

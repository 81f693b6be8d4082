/*
 * Builds a node tree from a layout's merged JSON. For each object, buildNode() works out the size
 * from the parent's, lets the maker for its type create the node, applies the common properties
 * and then builds the children against the finished size. All reads go through one Properties
 * object, whose last act is to refuse the keys that nobody asked for, so a new property must be
 * asked for before that point. build() wraps this to put node names into the errors.
 */
#include "engine/layout/NodeBuilder.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/Timeline.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ListView.h"

namespace lumora {
namespace {

template <class T>
using Words = std::initializer_list<std::pair<std::string_view, T>>;

/// The properties of one node. It notes which were asked for, so that a misspelt one is refused and not ignored.
class Properties {
 public:
  explicit Properties(const Json& json) : json_(json) {}

  const Json& raw(std::string_view key) {
    // A key counts as asked for even when it is absent. Only the view is kept, so the key's
    // characters must outlive this object, as literals do.
    asked_.push_back(key);
    return json_[key];
  }

  template <class T>
  std::optional<T> get(std::string_view key) {
    const Json& value = raw(key);
    // Null means the same as absent, so callers fall back to their default.
    return value.isNull() ? std::nullopt : std::optional(readValue<T>(value));
  }

  std::string text(std::string_view key) { return get<std::string>(key).value_or(""); }
  bool flag(std::string_view key, bool fallback = false) { return get<bool>(key).value_or(fallback); }

  template <class T>
  std::optional<T> choice(std::string_view key, Words<T> words) {
    const auto given = get<std::string>(key);
    if (!given) return std::nullopt;
    const auto found = std::ranges::find(words, *given, &std::pair<std::string_view, T>::first);
    if (found == words.end()) throw LayoutError(std::string(key) + " cannot be " + *given);
    return found->second;
  }

  void refuseUnknown() const {
    for (const auto& [key, value] : json_.members()) {
      // A null under an unknown key is let through.
      if (!value.isNull() && std::ranges::find(asked_, key) == asked_.end())
        throw LayoutError("unknown property " + key);
    }
  }

 private:
  const Json& json_;
  std::vector<std::string_view> asked_;
};

TextStyle readTextStyle(Properties& p) {
  TextStyle style;
  // What the layout leaves out keeps the default of TextStyle.
  style.size = p.get<float>("fontSize").value_or(style.size);
  style.color = p.get<Color>("color").value_or(style.color);
  style.bold = p.flag("bold");
  style.italics = p.flag("italics");
  style.underline = p.flag("underline");
  style.strikethrough = p.flag("strikethrough");
  style.letterSpacing = p.get<float>("letterSpacing").value_or(0);
  if (const auto glow = p.get<Color>("glow")) style.glow = TextGlow{*glow};
  style.lineHeight = p.get<float>("lineHeight").value_or(0);
  style.fitWidth = p.get<float>("fitWidth").value_or(0);
  style.align =
      p.choice<TextAlign>("align",
                          {{"left", TextAlign::kLeft}, {"center", TextAlign::kCenter}, {"right", TextAlign::kRight}})
          .value_or(style.align);
  style.valign =
      p.choice<TextVAlign>(
           "valign", {{"top", TextVAlign::kTop}, {"center", TextVAlign::kCenter}, {"bottom", TextVAlign::kBottom}})
          .value_or(style.valign);
  if (const Json& outline = p.raw("outline"); !outline.isNull()) {
    // The outline is a list of colour and width, the shadow below one of colour, x and y.
    style.outline = TextOutline{readValue<Color>(outline.at(0)), readValue<float>(outline.at(1))};
  }
  if (const Json& shadow = p.raw("shadow"); !shadow.isNull()) {
    style.shadow =
        TextShadow{readValue<Color>(shadow.at(0)), {readValue<float>(shadow.at(1)), readValue<float>(shadow.at(2))}};
  }
  return style;
}

void readWidget(Properties& p, Widget& widget) {
  // Only "touch" falls back to what the widget has by itself; the other two are set to true unless
  // the layout says otherwise.
  widget.setTouchEnabled(p.flag("touch", widget.isTouchEnabled()));
  widget.setSwallowTouches(p.flag("swallow", true));
  widget.setEnabled(p.flag("enabled", true));
}

void readPanel(Properties& p, Panel& panel) {
  readWidget(p, panel);
  if (const auto image = p.get<std::string>("image")) panel.setBackgroundImage(*image);
  if (const auto color = p.get<Color>("color")) panel.setBackgroundColor(*color);
}

using NodePtr = std::unique_ptr<Node>;
using Maker = NodePtr (*)(Properties& p, Size size);

NodePtr makeNode(Properties&, Size) { return create<Node>(); }

NodePtr makeImage(Properties& p, Size) {
  const auto image = p.get<std::string>("image");
  auto sprite = image ? create<Sprite>(*image) : create<Sprite>();
  sprite->setFlippedX(p.flag("flipX"));
  sprite->setFlippedY(p.flag("flipY"));
  sprite->setAdditive(p.flag("additive"));
  return sprite;
}

NodePtr makeText(Properties& p, Size size) {
  TextStyle style = readTextStyle(p);
  // A text takes its size as the box of its style, which is why buildNode() sets no content size
  // on it.
  style.dimensions = size;
  return create<Label>(p.text("text"), style);
}

NodePtr makeDigits(Properties& p, Size) { return create<BitmapLabel>(p.text("text"), p.text("font")); }

NodePtr makeColor(Properties& p, Size size) { return create<ColorLayer>(p.get<Color>("color").value_or(kWhite), size); }

NodePtr makeBar(Properties& p, Size) {
  auto bar = create<ProgressBar>(p.text("image"));
  bar->setPercent(p.get<float>("percent").value_or(100));
  return bar;
}

NodePtr makePanel(Properties& p, Size) {
  auto panel = create<Panel>();
  readPanel(p, *panel);
  panel->setClipping(p.flag("clip"));
  return panel;
}

NodePtr makeButton(Properties& p, Size) {
  auto button = create<Button>(Button::Images{p.text("image"), p.text("pressed"), p.text("disabled")});
  readWidget(p, *button);
  // Read even when there is no "text", so that a style on a button without a title is not refused
  // as unknown. "color" is therefore the title's colour here.
  const TextStyle style = readTextStyle(p);
  const Vec2 offset = p.get<Vec2>("textOffset").value_or(Vec2());
  if (const auto text = p.get<std::string>("text")) {
    button->title().setStyle(style);
    button->title().setText(*text);
    button->title().setPosition(offset);
  }
  return button;
}

NodePtr makeCheckBox(Properties& p, Size) {
  auto box = create<CheckBox>(p.text("image"), p.text("mark"));
  readWidget(p, *box);
  box->setSelected(p.flag("selected"));
  return box;
}

template <class View>
NodePtr makeScrolling(Properties& p, Size size) {
  using Direction = ScrollView::Direction;
  auto view = create<View>(size, p.flag("horizontal") ? Direction::kHorizontal : Direction::kVertical);
  readPanel(p, *view);
  view->setBounceEnabled(p.flag("bounce", true));
  // Only a list asks for "spacing" and only a plain scroll view for "innerSize"; on the other
  // kind, each is refused as unknown.
  if constexpr (std::same_as<View, ListView>) {
    view->setItemSpacing(p.get<float>("spacing").value_or(0));
  } else {
    view->setInnerSize(p.get<Size>("innerSize").value_or(size));
  }
  return view;
}

NodePtr makeParticles(Properties& p, Size) {
  auto particles = create<ParticleSystem>(p.text("file"));
  particles->setAutoRemove(false);
  return particles;
}

NodePtr makeSkeleton(Properties& p, Size) {
  auto skeleton = create<Skeleton>(p.text("file"));
  if (const auto clip = p.get<std::string>("clip")) skeleton->play(*clip, true);
  return skeleton;
}

Maker readType(Properties& p, const Json& json) {
  // Looks at the JSON directly, so that no key is marked as asked for. Text comes before image: an
  // object with both and no "type" becomes a text, and its "image" is then refused. A button must
  // therefore name its type.
  const Maker implied = json.contains("text") ? makeText : json.contains("image") ? makeImage : makeNode;
  return p
      .choice<Maker>("type", {{"node", makeNode},
                              {"image", makeImage},
                              {"text", makeText},
                              {"digits", makeDigits},
                              {"color", makeColor},
                              {"bar", makeBar},
                              {"panel", makePanel},
                              {"button", makeButton},
                              {"checkbox", makeCheckBox},
                              {"scroll", makeScrolling<ScrollView>},
                              {"list", makeScrolling<ListView>},
                              {"particles", makeParticles},
                              {"skeleton", makeSkeleton}})
      .value_or(implied);
}

std::optional<Vec2> readAnchor(Properties& p) {
  // An anchor is a word, a pair or one number for both axes. The y axis points up, so "top" has y
  // = 1.
  if (!p.raw("anchor").isString()) return p.get<Vec2>("anchor");
  return p.choice<Vec2>("anchor", {{"topLeft", {0, 1}},
                                   {"top", {0.5, 1}},
                                   {"topRight", {1, 1}},
                                   {"left", {0, 0.5}},
                                   {"center", {0.5, 0.5}},
                                   {"right", {1, 0.5}},
                                   {"bottomLeft", {0, 0}},
                                   {"bottom", {0.5, 0}},
                                   {"bottomRight", {1, 0}}});
}

void readCommon(Properties& p, Node& node) {
  node.setName(p.text("name"));
  // Anchor, scale, opacity and tint fall back to what the maker left on the node, so a type can
  // have defaults of its own. The rest fall back to fixed values.
  node.setAnchorPoint(readAnchor(p).value_or(node.anchorPoint()));
  node.setScale(p.get<Vec2>("scale").value_or(node.scale()));
  node.setRotation(p.get<float>("rotation").value_or(0));
  node.setZOrder(p.get<int>("z").value_or(0));
  node.setVisible(p.flag("visible", true));
  node.setOpacity(p.get<int>("opacity").value_or(node.opacity()));
  node.setColor(p.get<Color>("tint").value_or(node.color()));
}

NodePtr build(const Json& json, Size parentSize);

NodePtr buildNode(const Json& json, Size parentSize) {
  Properties p(json);
  const auto size = p.get<RelativePair>("size");
  const RelativePair position = p.get<RelativePair>("pos").value_or(RelativePair());
  // In a parent of 400 by 300, ["50%", "100%-20"] has the shares 0.5 and 1 and the points 0 and
  // -20, which makes 200 by 280.
  const Vec2 extent = size ? size->within(parentSize) : Vec2();

  const Maker make = readType(p, json);
  NodePtr node = make(p, {extent.x, extent.y});
  // Without a "size" the node keeps the one it was made with. Comparing the makers tells a text
  // apart, whether its type was given or implied.
  if (size && make != makeText) node->setContentSize({extent.x, extent.y});
  node->setPosition(position.within(parentSize));
  // The shares are handed over besides the finished numbers; buildLayout() reads the size's share
  // back.
  node->setAnchoring({position.share, size && make != makeText ? size->share : Vec2()});
  readCommon(p, *node);
  // The flag is asked for before the sprite is tested, so on other nodes "extendSideways" is
  // accepted without effect. "sideStrip" is asked for only inside, and is refused where this does
  // not apply.
  if (auto* sprite = dynamic_cast<Sprite*>(node.get()); p.flag("extendSideways") && sprite) {
    sprite->extendSideways(screenSize().width, p.get<float>("sideStrip").value_or(0));
  }

  auto* scrollView = dynamic_cast<ScrollView*>(node.get());
  // A scroll view's children go into its container, and their shares are of the container's size,
  // not of the visible part. The size must be set before this.
  Node& holder = scrollView ? scrollView->container() : *node;
  for (const Json& child : p.raw("children").elements()) holder.addChild(build(child, holder.contentSize()));
  // Needs all items in place. For a node that is no scroll view the cast starts from null and
  // gives null.
  if (auto* list = dynamic_cast<ListView*>(scrollView)) list->arrangeItems();

  // Asked for even without "play", so that a layout may carry a timeline that is not started here.
  const Json& timeline = p.raw("timeline");
  if (const auto loops = p.choice<bool>("play", {{"once", false}, {"loop", true}})) {
    Timeline::play(*node, readTimeline(timeline), {.loop = *loops});
  }
  // Must stay behind every read above, or a valid property would be refused.
  p.refuseUnknown();
  return node;
}

NodePtr build(const Json& json, Size parentSize) {
  try {
    return buildNode(json, parentSize);
  } catch (const LayoutError& error) {
    // Each named level adds itself in front as the error travels up: a wrong key `colr` on `buy`
    // inside `shop` reads "shop: buy: unknown property colr". Unnamed nodes pass it on unchanged.
    if (!json["name"].isString()) throw;
    throw LayoutError(*json["name"].string() + ": " + error.what());
  }
}

}  // namespace

std::unique_ptr<Node> buildLayout(const Json& root) {
  NodePtr node = build(root, screenSize());
  // Both tests are needed: "100%-20" also has a share of 1 but is smaller than the screen, and a
  // fixed size may equal the screen by chance. A text root never qualifies, since its size share
  // is left at zero.
  if (node->anchoring().size == Vec2(1, 1) && node->contentSize() == screenSize()) node->fillScreen();
  return node;
}

}  // namespace lumora

/*
 * Collects palettes, parts, styles and definitions from sources, then expands pictures that use
 * them into plain SVG. absorb fills the library and must run before an expand that needs its
 * entries. Expansion walks the source tree recursively, passing down a Scope for variables and a
 * matrix for the position, and appends finished elements to the output list. document joins
 * expanded elements with the shared styles and the definitions they refer to. Scopes point to
 * others further up the call stack, so they must not outlive the walk.
 */
#include "assets/Library.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>

#include "assets/Brush.h"
#include "assets/Colour.h"

namespace lumora::assets {
namespace {

constexpr int kMaxPartDepth = 32;
constexpr cairo_matrix_t kIdentity{1, 0, 0, 1, 0, 0};

/// The variables in force, and what <content/> stands for.
struct Scope {
  Attributes variables;
  const Scope* outer = nullptr;
  const Element* put = nullptr;
  const Scope* contentScope = nullptr;
  int depth = 0;

  // The nearest scope wins, so a part's variable hides a palette colour of the same name.
  const std::string& lookUp(const std::string& name) const {
    for (const Scope* scope = this; scope; scope = scope->outer) {
      if (const auto found = scope->variables.find(name); found != scope->variables.end()) return found->second;
    }
    throw ArtError("unknown variable $" + name);
  }

  // A "$" counts only before a letter or "{"; any other stays as text. Signs after a colour shift
  // its tone one step each, so "$skin--" is darkened twice. After another value they are plain
  // text: with w = 10, "${w}-2" gives "10-2". Inserted values are not scanned again.
  std::string substitute(const std::string& text) const {
    std::string out;
    for (size_t i = 0; i < text.size();) {
      const bool braced = text.compare(i, 2, "${") == 0;
      if (!braced && (text[i] != '$' || !std::isalpha(static_cast<unsigned char>(text[i + 1])))) {
        out += text[i++];
        continue;
      }
      const size_t start = i + (braced ? 2 : 1);
      for (i = start; std::isalnum(static_cast<unsigned char>(text[i]));) ++i;
      std::string value = lookUp(text.substr(start, i - start));
      if (braced && text[i] == '}') ++i;
      for (; isColour(value) && (text[i] == '+' || text[i] == '-'); ++i) {
        value = text[i] == '+' ? lighter(value) : darker(value);
      }
      out += value;
    }
    return out;
  }
};

/// "x y [degrees [scale [scaleY]]]".
cairo_matrix_t parsePlacement(const std::string& text) {
  const auto n = within("at", [&] { return parseNumbers(text, 2, 5); });
  cairo_matrix_t matrix;
  // Cairo applies the latest call first, so a point is scaled, then turned, then moved. With a
  // single scale, n.back() is n[3] and serves both axes.
  cairo_matrix_init_translate(&matrix, n[0], n[1]);
  if (n.size() > 2) cairo_matrix_rotate(&matrix, n[2] * std::numbers::pi / 180);
  if (n.size() > 3) cairo_matrix_scale(&matrix, n[3], n.back());
  return matrix;
}

}  // namespace

class Library::Expansion {
 public:
  Expansion(const Library& library, std::string idPrefix) : library_(library), idPrefix_(std::move(idPrefix)) {}

  Element root(const Element& source) {
    const Scope palette{library_.palette_};
    Element result = resolved(source, palette);
    // The root's own attributes become variables too, in front of the palette.
    children(source, {result.attributes, &palette}, kIdentity, result.children);
    return result;
  }

 private:
  using Output = std::vector<Element>;

  static Element resolved(const Element& source, const Scope& scope) {
    Element element{.tag = source.tag, .text = scope.substitute(source.text)};
    for (const auto& [name, value] : source.attributes) element.attributes[name] = scope.substitute(value);
    return element;
  }

  void children(const Element& source, const Scope& scope, const cairo_matrix_t& placement, Output& out) {
    for (const Element& child : source.children) place(child, scope, placement, out);
  }

  void place(const Element& source, const Scope& scope, const cairo_matrix_t& placement, Output& out) {
    Element element = resolved(source, scope);
    if (!element.has("at")) return emit(source, std::move(element), scope, placement, out);
    // One copy is made per entry. The attribute is taken off first, so the copies do not carry it
    // into the output.
    for (const std::string& entry : splitList(element.take("at"), ';')) {
      const cairo_matrix_t m = parsePlacement(entry);
      cairo_matrix_t combined;
      // Applies the inner placement first, then the outer. The nested groups already move the
      // drawing; the combined matrix serves pivots and brushes, which need the whole way up.
      cairo_matrix_multiply(&combined, &m, &placement);
      Element group{
          "g",
          {{"transform", fmt::format("matrix({:g} {:g} {:g} {:g} {:g} {:g})", m.xx, m.yx, m.xy, m.yy, m.x0, m.y0)}}};
      emit(source, element, scope, combined, group.children);
      out.push_back(std::move(group));
    }
  }

  void emit(const Element& source, Element element, const Scope& scope, const cairo_matrix_t& placement, Output& out) {
    if (element.tag == "put") return put(source, std::move(element), scope, placement, out);
    if (element.tag == "frame") return frames(source, std::move(element), scope, out);
    if (element.tag == "content") {
      if (scope.put) children(*scope.put, *scope.contentScope, placement, out);
      return;
    }
    if (element.has("bone")) {
      // Pivots leave in the coordinates of the root, or of the enclosing frame: "3 4" under at="10
      // 20 0 2" becomes "16.00 28.00".
      auto pivot = element.numbers("pivot", 2, "0 0");
      cairo_matrix_transform_point(&placement, &pivot[0], &pivot[1]);
      element.attributes["pivot"] = fmt::format("{:.2f} {:.2f}", pivot[0], pivot[1]);
    }
    // Children come from the unexpanded source and are finished before paint, which receives the
    // complete element.
    children(source, scope, placement, element.children);
    if (isBrushTag(element.tag)) {
      element = paint(std::move(element), placement, idPrefix_ + std::to_string(nextId_++), scope.lookUp("ink"));
    }
    out.push_back(std::move(element));
  }

  void put(const Element& source, Element call, const Scope& scope, const cairo_matrix_t& placement, Output& out) {
    const std::string id = call.take("part");
    const auto part = library_.parts_.find(id);
    if (part == library_.parts_.end()) throw ArtError(fmt::format("unknown part \"{}\"", id));
    // Depth is the test for endless recursion: 32 nested parts pass and the next one stops here.
    if (scope.depth >= kMaxPartDepth) throw ArtError(fmt::format("part \"{}\" contains itself", id));
    within("part " + id, [&] {
      // Holds the call's values but keeps the caller's `put`, so that a <content/> among the
      // call's children still means the content of the part around the call.
      Scope given{std::move(call.attributes), &scope, scope.put, scope.contentScope, scope.depth + 1};
      Attributes defaults;
      for (const auto& [name, value] : part->second->attributes) {
        // Defaults see the values given by the call, but not each other, since they are merged
        // only after the loop.
        if (name != "id" && !given.variables.contains(name)) defaults[name] = given.substitute(value);
      }
      given.variables.merge(defaults);
      // Inside the part, <content/> stands for the children of this call. They expand in `given`,
      // so they can use the part's variables as well.
      children(*part->second, {{}, &given, &source, &given, given.depth}, placement, out);
    });
  }

  void frames(const Element& source, Element frame, const Scope& scope, Output& out) {
    const auto names = splitList(frame.get("name"), '|');
    if (names.empty()) throw ArtError("a <frame> has no name");
    for (const std::string& name : names) {
      frame.attributes["name"] = name;
      // A name of "idle|walk" makes two frames, with $name set for the children of each. The
      // frame's own attributes were resolved before this, so $name there means an outer one.
      Scope inner = scope;
      inner.variables["name"] = name;
      out.push_back(frame);
      within("frame " + name, [&] { children(source, inner, kIdentity, out.back().children); });
    }
  }

  const Library& library_;
  std::string idPrefix_;
  int nextId_ = 0;
};

std::vector<std::string> Library::absorb(Element& root) {
  std::vector<std::string> names;
  std::vector<Element> shared, rest;
  for (Element& child : root.children) {
    if (child.tag == "palette") {
      for (const auto& [name, value] : child.attributes) {
        // Each value is resolved against the palette so far. Attributes come sorted by name, so
        // within one element a colour can refer only to names that sort before it or were absorbed
        // earlier.
        palette_[name] = Scope{palette_}.substitute(value);
        names.push_back("$" + name);
      }
    } else if (child.tag == "part") {
      const std::string id = child.get("id");
      names.push_back("part " + id);
      parts_[id] = std::make_shared<const Element>(std::move(child));
    } else if (child.tag == "defs") {
      shared.insert(shared.end(), child.children.begin(), child.children.end());
    } else {
      (child.tag == "style" ? shared : rest).push_back(std::move(child));
    }
  }
  root.children = std::move(rest);
  // Definitions wait until the loop is over, so they can use colours and parts that stand later in
  // the same root.
  for (const Element& definition : shared) {
    define(definition);
    if (definition.has("id")) names.push_back("#" + definition.get("id"));
  }
  return names;
}

void Library::define(const Element& definition) {
  const std::string id = definition.get("id");
  // The definition's id goes into the generated ids, giving "_glow_0" where a picture has "_0", so
  // the two do not clash in one document.
  const Element holder = Expansion(*this, "_" + id + "_").root({"defs", {}, {definition}});
  if (definition.tag == "style") {
    styles_ += holder.xml();
  } else {
    definitions_[id] = holder.xml();
  }
}

Element Library::expand(const Element& root) const { return Expansion(*this, "_").root(root); }

// Taking only what a picture refers to means that a new shared gradient does not redraw every picture.
void Library::collectDefinitions(const std::string& svg, std::set<std::string>& seen, std::string& out) const {
  for (size_t mark = svg.find('#'); mark != std::string::npos; mark = svg.find('#', mark + 1)) {
    // Colours such as "#fff" are looked up as well and are skipped unless a definition has that
    // id.
    const std::string id = svg.substr(mark + 1, svg.find_first_of("\")'", mark) - mark - 1);
    const auto found = definitions_.find(id);
    // `seen` keeps a definition from being printed twice and ends the recursion when definitions
    // refer to each other.
    if (found != definitions_.end() && seen.insert(id).second) {
      out += found->second;
      collectDefinitions(found->second, seen, out);
    }
  }
}

std::string Library::document(const std::vector<Element>& content, double width, double height) const {
  // Styles belong to the searched body, so definitions that only a style refers to are included
  // too.
  std::string body = styles_;
  for (const Element& element : content) body += element.xml();
  std::set<std::string> seen;
  std::string definitions;
  collectDefinitions(body, seen, definitions);
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}{}</svg>)", width, height,
                     definitions, body);
}

}  // namespace lumora::assets

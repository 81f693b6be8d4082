// What sources share (palette, parts, gradients and styles), and the expansion of a source into plain SVG.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/Element.h"

namespace lumora::assets {

class Library {
 public:
  /// Moves the <palette>, <part>, <defs> and <style> children of `root` into the library.
  /// They hide earlier ones of the same name. Returns their names ("part pill", "$gold", "#glow").
  std::vector<std::string> absorb(Element& root);

  /// `root` with its variables, <put>s, placements and brush tags resolved. Its attributes are variables too.
  /// A bone's `pivot` comes out in the coordinates of the whole picture.
  Element expand(const Element& root) const;

  /// A whole SVG document of `width` × `height` points: `content`, with the styles and the definitions it refers to.
  std::string document(const std::vector<Element>& content, double width, double height) const;

 private:
  class Expansion;

  void define(const Element& definition);
  void collectDefinitions(const std::string& svg, std::set<std::string>& seen, std::string& out) const;

  Attributes palette_;
  std::map<std::string, std::shared_ptr<const Element>> parts_;
  std::map<std::string, std::string> definitions_;
  std::string styles_;
};

}  // namespace lumora::assets

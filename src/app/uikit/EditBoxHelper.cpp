/*
 * Makes edit boxes fitted to a layout: replaceTextField swaps a label for one, addField puts one
 * inside an existing node.
 */
#include "app/uikit/EditBoxHelper.h"

#include "app/uikit/NodeEx.h"
#include "engine/text/Label.h"

namespace lumora::EditBoxHelper {

EditBox* replaceTextField(Node* textField, size_t maxLength, std::string background) {
  // The cast also gives null for a null pointer, so that case returns null too.
  auto* label = dynamic_cast<Label*>(textField);
  if (!label) return nullptr;
  constexpr float kTypedTextSmallerBy = 4;
  // Typed text is smaller than the place holder: a label of size 24 gives 20 and 24.
  return replaceNode(*label, create<EditBox>(EditBox::Options{.size = label->contentSize(),
                                                              .background = std::move(background),
                                                              .fontSize = label->style().size - kTypedTextSmallerBy,
                                                              .placeHolder = label->text(),
                                                              .placeHolderFontSize = label->style().size,
                                                              .maxLength = maxLength}));
}

EditBox* addField(Node& place, std::string name, EditBox::Options options) {
  options.size = place.contentSize();
  EditBox* field = place.add<EditBox>(std::move(options));
  field->setName(std::move(name));
  // The centre is in the place's own coordinates, as the field is its child.
  field->setPosition(place.contentSize().center());
  return field;
}

}  // namespace lumora::EditBoxHelper

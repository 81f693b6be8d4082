// The base of the parts that PetManager is made of.
#pragma once

#include "base/Owner.h"

namespace lumora {

class PetManager;

/// A part reaches the others through `pets_`, but not yet in its constructor.
class PetPart : public Owner {
 public:
  explicit PetPart(PetManager& pets) : pets_(pets) {}

 protected:
  PetManager& pets_;
};

}  // namespace lumora

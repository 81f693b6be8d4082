// The pictures of what can stand on a seat.
#pragma once

#include <memory>

namespace lumora {

class Node;
class Sprite;
struct PetData;

/// A pet or a box, at the size that it has on a seat, centred on its position.
std::unique_ptr<Sprite> createSeatPicture(const PetData& record);

/// A box with its pulsing glow.
std::unique_ptr<Node> createGlowingBox(const PetData& box);

}  // namespace lumora

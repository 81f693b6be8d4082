// The name of an event together with the type of what it carries.
#pragma once

#include <string_view>

namespace lumora {

struct NoPayload {};

///     inline constexpr Event<SkillEnd> EVENT_SKILL_END{"event_skill_end"};
///
/// The name is only viewed: one made at run time must outlive the call that it is passed to.
template <class Payload = NoPayload>
struct Event {
  std::string_view name;
};

}  // namespace lumora

// Puts the process into a time zone for as long as it lives.
#pragma once

#include <cstdlib>
#include <ctime>

namespace lumora {

class TimeZone {
 public:
  /// A POSIX rule, such as "EST5".
  explicit TimeZone(const char* rule) {
    setenv("TZ", rule, 1);
    tzset();
  }
  ~TimeZone() {
    unsetenv("TZ");
    tzset();
  }
};

}  // namespace lumora

// A command that could not be carried out. In a test it is the failure's message.
#pragma once

#include <stdexcept>

namespace lumora::drive {

class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lumora::drive

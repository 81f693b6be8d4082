// Reads the input as the parameter server's channel document.
#include "fuzz/Fuzzer.h"
#include "launch/ChannelDocument.h"

namespace lumora {

void fuzz(std::string_view input) { launch::ChannelDocument::parse(input); }

}  // namespace lumora

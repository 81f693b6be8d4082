// Reads the input as the manifest of a resource bundle.
#include "fuzz/Fuzzer.h"
#include "launch/models/bundle/BundleManifest.h"

namespace lumora {

void fuzz(std::string_view input) {
  launch::BundleManifest::parse(input, "manifest/customized_project.manifest");
  launch::readBundleVersion(input);
}

}  // namespace lumora

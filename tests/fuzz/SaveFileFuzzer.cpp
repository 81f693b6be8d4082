// Loads the input as a save file at each of its three depths, as chance alone would pass neither cipher nor digest.
#include <fstream>

#include "base/Crypto.h"
#include "base/Runtime.h"
#include "common/GameState.h"
#include "fuzz/Fuzzer.h"
#include "support/TempDirectory.h"

namespace lumora {

void fuzz(std::string_view input) {
  static const TempDirectory directory;
  static const VirtualClock clock;
  static const Runtime run(clock, {.settings = Settings::load(), .writablePath = directory.path()});
  const auto options = GameState::Options::standard(directory / "save");
  const GameState file(options);

  const std::string text(input);
  const Json record = Json::Object{{"h", md5Hex(text + *options.secretKey)}, {"s", text}};
  for (const std::string& bytes : {text, xxteaEncrypt(options.prefix + text, options.cipherKey),
                                   xxteaEncrypt(options.prefix + record.dump(), options.cipherKey)}) {
    std::ofstream(options.path, std::ios::binary) << bytes;
    const auto values = file.load();
    if (values) require(file.save(*values) && file.load() == values, "a loaded table does not survive a save");
  }
}

}  // namespace lumora

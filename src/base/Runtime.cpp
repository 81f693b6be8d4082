/*
 * Registers the run in a thread-local pointer, set as the constructor's last step and cleared by
 * the destructor, through which runtime() reaches it.
 */
#include "base/Runtime.h"

#include <stdexcept>

#include "base/Files.h"
#include "base/Install.h"

namespace lumora {
namespace {

thread_local Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(const Clock& clock, Options options)
    : clock(clock),
      settings(std::move(options.settings)),
      writablePath(std::filesystem::absolute(options.writablePath)),
      kIsRelease(options.isRelease),
      random(options.seed),
      files(packagedResourceDirectories()) {
  // A constructor that throws never runs its destructor, so refusing a second run leaves the first
  // registered.
  if (current) throw std::logic_error("a run is already under way");
  if (std::error_code error; !makeFolder(writablePath, error)) {
    throw std::filesystem::filesystem_error("cannot make the folder", writablePath, error);
  }
  current = this;
}

Runtime::~Runtime() { current = nullptr; }

Runtime* Runtime::currentOrNull() { return current; }

Runtime& runtime() {
  if (!current) throw std::logic_error("no run is under way on this thread");
  return *current;
}

}  // namespace lumora

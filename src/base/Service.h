// A facility of which one run has one, reachable from anywhere while its owner keeps it.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace lumora {

/// `class Stage : public Service<Stage>` makes `Stage::current()` answer from construction to destruction. There is
/// no hidden singleton: whoever owns the run holds its services as plain members and tears them down whole.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T* currentOrNull() { return static_cast<T*>(current_); }
  static T& current() {
    if (!current_) throw std::logic_error(std::string("this run has no ") + typeid(T).name());
    return *currentOrNull();
  }

 protected:
  Service() {
    if (current_) throw std::logic_error(std::string("this run already has a ") + typeid(T).name());
    current_ = this;
  }
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

/// A global name for a service: `inline constexpr Global<HttpClient> gHttpClient;`, then `gHttpClient->send(...)`.
template <class T>
struct Global {
  T* operator->() const { return &T::current(); }
  T& operator*() const { return T::current(); }
  explicit operator bool() const { return T::currentOrNull() != nullptr; }
};

}  // namespace lumora

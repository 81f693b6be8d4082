// Lifetimes: whatever an object starts (timers, listeners, requests) ends with it.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

namespace lumora {

/// Tells whether an Owner is still there. Main thread only.
class Lifetime {
 public:
  /// Neither retired nor destroyed: its callbacks may run.
  bool active() const { return state_ && *state_ == State::kActive; }
  /// Not destroyed yet: its memory may be touched.
  bool exists() const { return state_ && *state_ != State::kDestroyed; }

 private:
  friend class Owner;
  enum class State : uint8_t { kActive, kRetired, kDestroyed };

  std::shared_ptr<State> state_;
};

/// Base of everything that timers, listeners and callbacks are tied to. Also works as a plain member.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner();

  const Lifetime& lifetime() const {
    if (!lifetime_.state_) startLifetime();
    return lifetime_;
  }
  /// Whether retire() has run. Asked on every frame of every action, so it sets nothing up.
  bool isRetired() const { return lifetime_.state_ && *lifetime_.state_ != Lifetime::State::kActive; }

  /// Wraps a callback so that it does nothing once this owner has gone.
  template <class Callback>
  auto whileAlive(Callback callback) const {
    return [life = lifetime(), callback = std::move(callback)](auto&&... args) mutable {
      if (life.active()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  /// Ends everything tied to this owner ahead of its destruction.
  void retire();

 private:
  /// Handles share the state, which is made when the first of them is.
  void startLifetime() const;

  mutable Lifetime lifetime_;
};

[[noreturn]] void throwDeadHandle();

/// A reference that does not keep its object alive.
///
/// It tests false as soon as the object is retired (a node: removed). The arrow works until the object is destroyed,
/// so a handler that has just closed its own dialog can run to its end; after that it throws instead of crashing.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime{}) {}
  /// For an interface, which lives as long as the owner that implements it.
  Weak(T* object, const Owner& owner) : object_(object), lifetime_(owner.lifetime()) {}
  template <class U>
  requires(std::derived_from<U, T> && !std::same_as<U, T>) Weak(U* object)
      : object_(object), lifetime_(object ? object->lifetime() : Lifetime{}) {}
  template <std::derived_from<T> U>
  Weak(const Weak<U>& other)
      : object_(other.lifetime_.exists() ? other.object_ : nullptr), lifetime_(other.lifetime_) {}

  T* get() const { return lifetime_.active() ? object_ : nullptr; }
  explicit operator bool() const { return lifetime_.active(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime_.exists()) throwDeadHandle();
    return object_;
  }

  bool operator==(const T* object) const { return get() == object; }
  void reset() { *this = Weak(); }

 private:
  template <class>
  friend class Weak;

  T* object_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace lumora

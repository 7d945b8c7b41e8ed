// Weak references. A Ref never keeps its target alive, and reads as none once that is destroyed.
// Destruction is deferred, so a plain pointer is good until the end of the running callback; keep a
// Ref in fields and across a routine's waits.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace ww {

// Shared by a target and the references to it; the last of them frees it.
class Lifeline {
 public:
  bool isAlive = true;

  Lifeline* Hold() {
    ++holders_;
    return this;
  }
  void Release();

 private:
  int holders_ = 1;
};

// What a Ref can point to.
class Referent {
 public:
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;
  virtual ~Referent();

 protected:
  Referent() = default;

 private:
  template <class>
  friend class Ref;

  Lifeline* line_ = new Lifeline;
};

[[noreturn]] void ThrowMissing(const std::type_info& pointerType);

// T is a Referent, or an interface that one implements. A forward declaration is enough to store
// it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), line_(target ? LineOf(target)->Hold() : nullptr) {}
  Ref(const Ref& other)
      : target_(other.target_), line_(other.line_ ? other.line_->Hold() : nullptr) {}
  Ref(Ref&& other) noexcept : target_(other.target_), line_(std::exchange(other.line_, nullptr)) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}
  ~Ref() {
    if (line_) line_->Release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(line_, other.line_);
    return *this;
  }

  T* get() const { return line_ && line_->isAlive ? target_ : nullptr; }
  operator T*() const { return get(); }

  // Going through none throws an Error, which ends only the running callback.
  T& operator*() const {
    if (!get()) ThrowMissing(typeid(T*));
    return *target_;
  }
  T* operator->() const { return &**this; }

 private:
  static Lifeline* LineOf(T* target) {
    if constexpr (std::is_base_of_v<Referent, T>) {
      return static_cast<const Referent*>(target)->line_;
    } else {
      return dynamic_cast<const Referent&>(*target).line_;
    }
  }

  T* target_ = nullptr;
  Lifeline* line_ = nullptr;
};

}  // namespace ww

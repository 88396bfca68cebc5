#pragma once
// What every call into libatspi shares: the objects it hands out held by a
// reference that goes with the holder, and its errors turned into ours. A
// program that does not answer within the bus timeout is WindowNotResponding;
// any other failure means the object, or its whole program, is gone.

#include <atspi/atspi.h>

#include <stdexcept>
#include <utility>

namespace mv::atspi {

// The object asked about no longer exists: its program ended or dropped it.
class ObjectGone : public std::runtime_error {
public:
    ObjectGone() : std::runtime_error("the accessible object is gone") {}
};

// Takes the error that a libatspi call left, if any: throws
// WindowNotResponding for a timeout and ObjectGone for anything else.
void ThrowOnError(GError*& error);

// Throws as ThrowOnError when the object's program does not answer a call
// now. Needed before the calls whose failures libatspi does not report (a
// property read, such as a text's length, answers -1 on a timeout).
void EnsureAnswers(AtspiAccessible* object);

// A GObject reference owned by its holder.
template <typename T>
class Ref {
public:
    Ref() = default;
    // Takes over a reference that a libatspi call returned (may be null).
    explicit Ref(T* owned) : object_(owned) {}
    static Ref Share(T* borrowed) {
        if (borrowed != nullptr) g_object_ref(borrowed);
        return Ref(borrowed);
    }
    Ref(const Ref& other) : object_(other.object_) {
        if (object_ != nullptr) g_object_ref(object_);
    }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_ != nullptr) g_object_unref(object_);
    }

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

using Accessible = Ref<AtspiAccessible>;

// Calls `call(&error)` and hands back its result, or throws as ThrowOnError.
template <typename Call>
auto Checked(Call&& call) {
    GError* error = nullptr;
    auto result = call(&error);
    ThrowOnError(error);
    return result;
}

}  // namespace mv::atspi

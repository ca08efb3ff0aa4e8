// A running 64-bit hash (FNV-1a) of everything a drawable's look depends on: equal signatures
// from one frame to the next mean it would draw the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace engine {

class DrawSignature {
 public:
  void AddBytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
  }
  template <class T>
  requires std::is_trivially_copyable_v<T>
  // NOLINTNEXTLINE(bugprone-sizeof-expression): a pointer hashes by its value, on purpose
  void Add(const T& value) { AddBytes(&value, sizeof value); }
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void AddAll(std::span<const T> values) {
    Add(values.size());
    AddBytes(values.data(), values.size_bytes());
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine

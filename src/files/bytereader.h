#pragma once
// Bounded little-endian reading from a file held in memory. Every read past the
// end and every count beyond its bound throws FileError naming the file.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "files/fileerror.h"

namespace lumvek {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size, std::string fileName)
      : data_(data), size_(size), fileName_(std::move(fileName)) {}

  size_t Position() const { return pos_; }
  size_t Remaining() const { return size_ - pos_; }
  const std::string& FileName() const { return fileName_; }

  const uint8_t* Take(size_t n) {
    if (n > Remaining())
      Fail("the file ends unexpectedly at byte " + std::to_string(size_) + " (damaged or truncated file)");
    const uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  void Skip(size_t n) { Take(n); }

  uint8_t U8() { return *Take(1); }
  uint16_t U16() { return Get<uint16_t>(); }
  int16_t I16() { return Get<int16_t>(); }
  uint32_t U32() { return Get<uint32_t>(); }
  int32_t I32() { return Get<int32_t>(); }
  float F32() { return Get<float>(); }
  double F64() { return Get<double>(); }

  // A count that must lie in 0..max and for which at least minBytesEach bytes
  // per item must still be in the file.
  size_t Count(int64_t value, int64_t max, size_t minBytesEach, const char* what) {
    if (value < 0 || value > max)
      Fail(std::string("invalid ") + what + " " + std::to_string(value) + " (damaged file)");
    if (minBytesEach > 0 && static_cast<uint64_t>(value) > Remaining() / minBytesEach)
      Fail(std::string(what) + " " + std::to_string(value) + " exceeds the file (damaged or truncated file)");
    return static_cast<size_t>(value);
  }

  [[noreturn]] void Fail(const std::string& reason) const { throw FileError(fileName_, reason); }

 private:
  template <typename T>
  T Get() {
    static_assert(std::endian::native == std::endian::little, "little-endian host expected");
    T v;
    std::memcpy(&v, Take(sizeof(T)), sizeof(T));
    return v;
  }

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  std::string fileName_;
};

// Little-endian fields of a fixed record already in memory.
template <typename T>
inline T FieldAt(const uint8_t* record, size_t offset) {
  T v;
  std::memcpy(&v, record + offset, sizeof(T));
  return v;
}

}  // namespace lumvek

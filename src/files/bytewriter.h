#pragma once
// Little-endian writing into a memory buffer; files are written in one step.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace lumvek {

class ByteWriter {
 public:
  std::vector<uint8_t>& Bytes() { return bytes_; }
  size_t Size() const { return bytes_.size(); }
  void Reserve(size_t n) { bytes_.reserve(n); }

  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v) { Put(v); }
  void I32(int32_t v) { Put(v); }
  void U32(uint32_t v) { Put(v); }
  void F32(float v) { Put(v); }
  void F64(double v) { Put(v); }
  void Raw(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
  }
  void Zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }

  // Overwrites a field at an offset of the buffer (records built in place).
  template <typename T>
  void PutAt(size_t offset, T v) {
    std::memcpy(bytes_.data() + offset, &v, sizeof(T));
  }

 private:
  template <typename T>
  void Put(T v) {
    static_assert(std::endian::native == std::endian::little, "little-endian host expected");
    const size_t at = bytes_.size();
    bytes_.resize(at + sizeof(T));
    std::memcpy(bytes_.data() + at, &v, sizeof(T));
  }
  std::vector<uint8_t> bytes_;
};

}  // namespace lumvek

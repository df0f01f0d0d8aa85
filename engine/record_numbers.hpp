#pragma once
// The numeric fields a condition reads, each decoded at most once per record: a condition over
// 30 geographic items asks for COD_ITEM up to 60 times a record. Slots are taken while the
// condition is bound, before any record is decoded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dbf_file.hpp"
#include "engine/decimal_number.hpp"

namespace qav94::engine {

struct FieldNumber {
  DecimalNumber exact;  // views into the record
  bool fits = false;    // scaled holds the value × 10^(the slot's scale)
  std::int64_t scaled = 0;
};

class RecordNumbers {
 public:
  explicit RecordNumbers(const DbfFile& table) : table_(table) {}

  // The slot of a numeric field; the same field always gets the same slot.
  std::size_t slotOf(std::size_t field);
  unsigned scaleOf(std::size_t slot) const { return slots_[slot].scale; }

  void moveTo(std::size_t record, std::string_view bytes) {
    record_ = record;
    bytes_ = bytes;
    ++generation_;
  }
  std::size_t record() const { return record_; }
  std::string_view bytes() const { return bytes_; }

  // The slot's value in the current record; nullptr when it is empty or null. EngineError for a
  // value that is not a number.
  const FieldNumber* number(std::size_t slot) {
    Slot& s = slots_[slot];
    if (s.readFor != generation_) decode(s);
    return s.blank ? nullptr : &s.value;
  }

 private:
  struct Slot {
    std::size_t field;
    std::size_t offset;
    std::size_t length;
    unsigned scale;
    std::uint64_t readFor = 0;  // the generation it was decoded for
    bool blank = false;
    FieldNumber value;
    std::string digits;  // what value.exact views when the stored bytes are not plain digits
  };

  void decode(Slot& slot);

  const DbfFile& table_;
  std::vector<Slot> slots_;
  std::size_t record_ = 0;
  std::string_view bytes_;
  std::uint64_t generation_ = 0;
};

}  // namespace qav94::engine

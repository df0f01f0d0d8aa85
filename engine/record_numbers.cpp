/*
 * Decodes numeric fields into slots on demand. slotOf hands out the slots, moveTo raises the
 * generation, and number calls decode when a slot's mark differs from it.
 */
#include "engine/record_numbers.hpp"

#include <optional>

#include "engine/scaled_number.hpp"

namespace qav94::engine {

std::size_t RecordNumbers::slotOf(std::size_t field) {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].field == field) return i;
  const Field& f = table_.fields()[field];
  // The mark starts at 0, like generation_, so moveTo must run before the first number(). Growing
  // the vector also invalidates pointers number() gave out.
  slots_.push_back(Slot{field, f.offset, f.length, f.decimals, 0, false, {}, {}});
  return slots_.size() - 1;
}

void RecordNumbers::decode(Slot& slot) {
  const Field& field = table_.fields()[slot.field];
  slot.readFor = generation_;
  if (table_.isNull(bytes_, field)) {
    slot.blank = true;
    return;
  }
  const std::string_view bytes = bytes_.substr(slot.offset, slot.length);
  // Plain digits, the common case, are read at once; anything else as its kind reads it.
  DecimalParse parsed = field.kind->storedAsDigits ? parseDecimal(bytes, slot.value.exact) : DecimalParse::Invalid;
  if (parsed == DecimalParse::Invalid) parsed = readNumber(*field.kind, bytes, slot.digits, slot.value.exact);
  switch (parsed) {
    case DecimalParse::Number: {
      // At scale 2, 12.5 becomes 1250. Where nothing fits, scaled is 0 and only `exact` holds the
      // value.
      const std::optional<std::int64_t> scaled = scaledValue(slot.value.exact, slot.scale);
      slot.value.fits = scaled.has_value();
      slot.value.scaled = scaled.value_or(0);
      slot.blank = false;
      break;
    }
    case DecimalParse::Blank:
      slot.blank = true;
      break;
    case DecimalParse::Invalid:
      table_.throwInvalidValue(record_, slot.field);
  }
}

}  // namespace qav94::engine

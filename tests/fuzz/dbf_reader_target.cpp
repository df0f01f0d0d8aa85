#include <string>

#include "engine/dbf_file.hpp"
#include "engine/error.hpp"
#include "tests/fuzz/fuzz_targets.hpp"

namespace qav94::fuzz {

int readDbfTable(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    const engine::DbfFile table = engine::DbfFile::fromBytes("fuzz.dbf", std::move(bytes));
    for (std::size_t record = 0; record < table.recordCount(); ++record) {
      for (std::size_t field = 0; field < table.fields().size(); ++field) {
        try {
          table.fieldText(record, field);
        } catch (const engine::EngineError&) {
          // a value its type cannot hold is reported, and the other fields stay readable
        }
      }
    }
  } catch (const engine::EngineError&) {
    // a table refused on open
  }
  return 0;
}

}  // namespace qav94::fuzz

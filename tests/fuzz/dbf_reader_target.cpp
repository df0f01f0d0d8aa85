#include <optional>
#include <string>

#include "engine/dbf_file.hpp"
#include "engine/error.hpp"
#include "tests/fuzz/fuzz_targets.hpp"

namespace qav94::fuzz {
namespace {

void readEveryField(const std::string& bytes, std::optional<std::string> codePageName) {
  try {
    const engine::DbfFile table = engine::DbfFile::fromBytes("fuzz.dbf", bytes, std::move(codePageName));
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
}

}  // namespace

int readDbfTable(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  readEveryField(bytes, std::nullopt);
  // A .cpg file beside the table names its code page whatever the driver byte says: read it as
  // UTF-8 too.
  readEveryField(bytes, "UTF-8");
  return 0;
}

}  // namespace qav94::fuzz

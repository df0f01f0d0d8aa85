/*
 * Adds up the text sizes of a query's fields, row by row; the row and field counts are taken once,
 * before the loop.
 */
#include "bench/result_window/answer_reading.hpp"

namespace qav94::bench {

AnswerReading readWholeAnswer(engine::Query& query) {
  query.open();
  query.first();
  AnswerReading reading{query.recordCount(), query.fieldCount(), 0};
  for (std::size_t row = 0; row < reading.rows; ++row) {
    for (std::size_t field = 0; field < reading.fields; ++field) reading.textBytes += query.fieldText(field).size();
    query.next();
  }
  return reading;
}

}  // namespace qav94::bench

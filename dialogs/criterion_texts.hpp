#pragma once
// What the criteria dialog says about the item being picked: the description and unit of a
// criterion variable, the operators' names, and the texts of each builder stage. All program
// text (Windows-1252).

#include <string>
#include <string_view>

namespace qav94::program {

enum class CriterionStage { Variable, Operator, Value };

struct VariableDescription {
  std::string text;  // the measure's name, then columns 3-37 of the line
  std::string unit;
};
// By the line's measure tag; empty for no line.
VariableDescription describeVariable(std::string_view variableLine);

// "IGUAL" for operator 0 ("=") to "DIFERENTE" for 5 ("<>"); empty for no operator.
std::string operatorDescription(int index);

struct StageTexts {
  std::string instruction;
  std::string copyCaption;
  std::string descriptionCaption;
};
const StageTexts& stageTexts(CriterionStage stage);

// The description of the Value stage, which has no item to describe.
std::string valueDescription();

// Whether a value text holds one number: its digits side by side, blanks only around them. The
// text goes into the query as it stands, where digits split by a blank would be two numbers.
bool isOneNumber(std::string_view valueText);

}  // namespace qav94::program

#pragma once
// A form that writes its handler calls into a shared log, for tests of the form library.

#include <string>
#include <vector>

#include "kit/application.hpp"
#include "kit/form.hpp"

namespace qav94::kit::test {

using Log = std::vector<std::string>;

class LoggingForm : public Form {
 public:
  LoggingForm(Application& app, std::string name, Log& log) : Form(app, std::move(name)), log_(log) {}

  void FormCreate() override { log_.push_back(name() + ".Create"); }
  void FormActivate() override { log_.push_back(name() + ".Activate"); }
  void FormDeactivate() override { log_.push_back(name() + ".Deactivate"); }

 protected:
  Log& log_;
};

}  // namespace qav94::kit::test

#pragma once
// The program's two doors to the database engine: the query component (FRESULTADO.Query1) and
// the table component (fmunlist.Table1). Their DatabaseName is program text, the directory as
// the program names it; it becomes a path of this file system here and nowhere else.

#include <string>
#include <utility>

#include "engine/query.hpp"
#include "engine/table.hpp"
#include "text/path_text.hpp"

namespace qav94::request {

// The current directory of the process as program text: drive and path, without a final
// separator unless it is the root.
std::string currentDirectory();

// An engine component whose database directory is given as program text.
template <class Component>
class InDirectory : public Component {
 public:
  void setDatabaseName(std::string directory) {
    Component::setDatabaseName(text::hostPath(directory));
    databaseName_ = std::move(directory);
  }
  const std::string& databaseName() const { return databaseName_; }

 private:
  std::string databaseName_;
};

using Query = InDirectory<engine::Query>;
using Table = InDirectory<engine::Table>;

}  // namespace qav94::request

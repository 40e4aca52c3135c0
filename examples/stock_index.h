// Stands in for the host's index driver, for an index small enough to fit one page.
#pragma once

#include <string>
#include <vector>

namespace example {

// The bytes of an NTX file. The names must be in the national order.
std::string make_index(const std::vector<std::string>& names);

std::vector<std::string> names_in_index(const std::string& file);

}  // namespace example

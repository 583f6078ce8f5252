// A subcommand's arguments: options "--name value" or "--name=value", flags
// "--name", and the positional arguments; "--" ends the options.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lumo::disc {

struct OptionNames {
  std::vector<std::string> with_value;  // "--root", "-o"
  std::vector<std::string> flags;       // "--json", "--force"
};

struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
  std::string error;  // a usage error, empty when none

  bool Has(const std::string& flag) const { return flags.count(flag) > 0; }
  std::optional<std::string> Value(const std::string& name) const;
};

Arguments ParseArguments(const std::vector<std::string>& args, const OptionNames& names);

}  // namespace lumo::disc

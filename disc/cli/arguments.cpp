/*
 * Sorts a command line into positional arguments, flags and options with a value, going by the
 * names the caller allows. Parsing stops at the first mistake and returns what was gathered with
 * error set, so error has to be looked at first.
 */
#include "disc/cli/arguments.h"

#include <algorithm>

namespace lumo::disc {

std::optional<std::string> Arguments::Value(const std::string& name) const {
  auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

Arguments ParseArguments(const std::vector<std::string>& args, const OptionNames& names) {
  Arguments parsed;
  auto is = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" or an empty argument counts as positional.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      parsed.positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (is(names.with_value, name)) {
      if (equals != std::string::npos) {
        // Cut at the first "=" only: "--x=a=b" gives "a=b". A repeated option keeps its last
        // value.
        parsed.values[name] = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // Takes the next argument as it is, even one starting with "-".
        parsed.values[name] = args[++i];
      } else {
        parsed.error = "option " + name + " needs a value";
        return parsed;
      }
    } else if (is(names.flags, name) && equals == std::string::npos) {
      parsed.flags.insert(name);
    } else {
      parsed.error = "unknown option " + arg;
      return parsed;
    }
  }
  return parsed;
}

}  // namespace lumo::disc

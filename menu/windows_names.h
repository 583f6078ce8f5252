// Names of files and folders that a menu can hold as one name: the menu
// file separates names with "\" and is played on Windows, which refuses
// some names a Linux file system keeps.
#pragma once

#include <string>
#include <string_view>

namespace lumo {

// Why `name` cannot be one name of a file or folder that a menu names: it
// is empty, holds "\" or "/" (a menu reads either as a separator between
// names), a character Windows forbids in names (< > : " | ? * or a control
// character), ends with a dot or a blank (which Windows drops, so "." and
// ".." too), or is a device name of Windows ("CON", "aux.txt", "COM1").
// The reason reads after the name: "\"a\\b.txt\" holds ...". Empty when the
// name is good.
std::string WhyNotOneName(std::string_view name);

}  // namespace lumo

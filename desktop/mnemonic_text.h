// A caption's access key in the form of toolkits that mark it with "_"
// (GTK): the menu file marks it with "&", writes "&&" for one "&", and a
// "_" in it is an ordinary character.
#pragma once

#include <string>
#include <string_view>

namespace lumo {

// "&Read me" gives "_Read me", "R&&D" gives "R&D", "my_file" gives
// "my__file"; a lone "&" at the end marks nothing and is dropped.
std::string UnderscoreMnemonics(std::string_view caption);

}  // namespace lumo

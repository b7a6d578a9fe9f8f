#pragma once
// velmora-calc --list: every spell of the menu, the hidden ones too, with its
// number, catalogue index, description, menu name and submenu and the entries it
// reads, in each output format.

#include <string>

#include "cli/options.h"

namespace velmora::cli {

// The whole of standard output for --list in `format`.
[[nodiscard]] std::string spellListText(OutputFormat format);

}  // namespace velmora::cli

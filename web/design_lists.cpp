// SPDX-License-Identifier: MIT
// The library's tables of laminations and steels, for the site's build,
// which writes the page's lists from them (design_table.mjs): a lamination
// added to the library is one the page offers, and one that "auto" may
// choose is one that can be chosen by hand. An index past the last row
// gives a null name.
#include <cstddef>

#include <emscripten.h>

#include "design/cores.hpp"
#include "design/steels.hpp"

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* design_lamination_name(std::size_t row)
{
    return row < design::laminations().size() ? design::laminations()[row].name : nullptr;
}

// Its tongue, mm; 0 past the last row.
EMSCRIPTEN_KEEPALIVE double design_lamination_tongue(std::size_t row)
{
    return row < design::laminations().size() ? design::laminations()[row].a : 0.0;
}

EMSCRIPTEN_KEEPALIVE const char* design_steel_key(std::size_t row)
{
    return row < design::steels().size() ? design::steels()[row].key : nullptr;
}

}  // extern "C"

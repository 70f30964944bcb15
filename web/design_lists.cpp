// SPDX-License-Identifier: MIT
// The library's tables of laminations, steels, loads and insulation
// classes, for the site's build, which writes the page's lists from them
// (design_table.mjs): a lamination added to the library is one the page
// offers, and one that "auto" may choose is one that can be chosen by
// hand; a steel, load or class the page does not offer stops the build.
// Each list of keys is named design_FIELD_key after the field that offers
// it. An index past the last row gives a null name.
#include <cstddef>

#include <emscripten.h>

#include "design/cores.hpp"
#include "design/insulation.hpp"
#include "design/loads.hpp"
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

EMSCRIPTEN_KEEPALIVE const char* design_load_key(std::size_t row)
{
    return row < design::load_keys().size() ? design::load_keys()[row] : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* design_insulation_class_key(std::size_t row)
{
    return row < design::insulation_classes().size() ? design::insulation_classes()[row].key : nullptr;
}

}  // extern "C"

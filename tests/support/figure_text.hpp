// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calculation/figure.hpp"

inline std::string figure_text(float value) { return std::string(format_figure(value).view()); }

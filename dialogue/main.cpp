// SPDX-License-Identifier: MIT
#include "dialogue/console.hpp"
#include "dialogue/cycle.hpp"

namespace {

Console_output output(standard_output);
Console_input input(standard_input, output);

}  // namespace

// Arguments are ignored; the dialogue cycles until input ends or it is
// stopped from outside.
int main()
{
    run_dialogue(input, output);
    if (!output.flush()) {
        report_failure("no se pudo escribir la salida", output.error());
        return 1;
    }
    if (input.error() != 0) {
        report_failure("no se pudo leer la entrada", input.error());
        return 1;
    }
    return 0;
}

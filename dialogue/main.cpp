#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

#include "dialogue/console.hpp"
#include "dialogue/cycle.hpp"

namespace {

// The only thing ever written to standard error.
void report_failure(const char* what, int error)
{
    const std::string line = std::string("zelpomix: ") + what + ": " + std::strerror(error) + "\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
}

Console_output output(STDOUT_FILENO);
Console_input input(STDIN_FILENO, output);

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

// Linked into every fuzz program: a fault the undefined-behaviour checks find stops the run as the
// address checks' faults do, and libFuzzer keeps its input as a crash. Going on, the report was a
// line among the run's output, the input was lost and the run passed.
extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

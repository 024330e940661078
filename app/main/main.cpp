// Program entry point: hands the command line to the application object.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    return 0;
}

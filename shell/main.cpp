/*
 * Hands the process arguments to OwlMain and returns its exit code.
 */
#include "shell/selvo.h"

int main(int argc, char* argv[])
{
    return OwlMain(argc, argv);
}

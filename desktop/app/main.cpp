/*
 * Passes the process arguments to OwlMain and returns its exit status.
 */
#include "desktop/app/selvo.h"

int main(int argc, char* argv[])
{
    return OwlMain(argc, argv);
}

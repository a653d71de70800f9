#include "BuildInfo.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("Vanto %s (built %s)\n", VANTO_VERSION_TEXT, VANTO_BUILD_DATE);
    return 0;
}

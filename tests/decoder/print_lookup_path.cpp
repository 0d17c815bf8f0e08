// SPDX-License-Identifier: MIT
// Prints the lookup file the running executable would read, for the locating test.
#include <iostream>

#include <zodavavi/decoder.h>

int main()
{
    std::cout << zodavavi::locateLookupFile().native() << '\n';
    return 0;
}

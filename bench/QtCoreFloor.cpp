// The floor --version is measured against: a program that links Qt Core
// and prints its version.
#include <QtCore/QtGlobal>

#include <cstdio>

int main() {
    std::printf("Qt %s\n", qVersion());
    return 0;
}

#include <iostream>

int main() {
    std::cout << "wrenforge-cli\n";
    return 0;
}

// The real-display tests' main: their own X server first, then an
// application on it for the pictures, then the cases.

#include "x_display.h"

int main(int argc, char** argv) {
    return vorn::desktop::RunOnAnXServerOfTheirOwn(argc, argv, "The real-display tests");
}

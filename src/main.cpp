// Builds the application and runs it.
#include "app/Main.h"

int main(int argc, char** argv) { return QuarnMain(argc, argv); }

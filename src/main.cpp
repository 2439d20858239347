// Kalvaro: service tool for fiscal printers and cash registers.
#include "app/startup.h"

int main(int argc, char** argv) { return UruchomProgram(argc, argv); }

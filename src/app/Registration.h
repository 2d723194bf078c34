// Registers every stream type of the program.
#pragma once

void RegisterQuarnTypes();

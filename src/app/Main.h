// The program's run: options, the application's life, the exit banner.
#pragma once

int QuarnMain(int argc, char** argv);

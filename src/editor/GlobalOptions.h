// The global option bits: backups, desktop restore and save, exit question.
#pragma once
#include <cstdint>

constexpr uint32_t goBackupFiles = 1;
constexpr uint32_t goLoadDesktop = 2;
constexpr uint32_t goSaveDesktop = 4;
constexpr uint32_t goConfirmExit = 8;

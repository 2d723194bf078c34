// Appending a block to a file that is too large to be written whole again.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "sys/FileResult.h"

namespace sys {

// Writes Bytes after the last byte of the existing file Name. Failure: CreateError when
// the file could not be opened for writing, WriteError as above.
TFileResult AppendToFile(const std::string& name, std::span<const TByteSpan> bytes);
TFileResult AppendToFile(const std::string& name, std::initializer_list<TByteSpan> bytes);

}  // namespace sys

// Writing a file in place: the fallback where no temporary file can be made beside it,
// and appending a block to a file.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "sys/FileResult.h"

namespace sys {

// Creates or truncates Name and writes Bytes. Failure: CreateError when the file could
// not be opened, WriteError when writing or closing failed (the file may be incomplete).
TFileResult WriteFileInPlace(const std::string& name, std::span<const TByteSpan> bytes);
TFileResult WriteFileInPlace(const std::string& name, std::initializer_list<TByteSpan> bytes);

// Writes Bytes after the last byte of the existing file Name. Failure: CreateError when
// the file could not be opened for writing, WriteError as above.
TFileResult AppendToFile(const std::string& name, std::span<const TByteSpan> bytes);
TFileResult AppendToFile(const std::string& name, std::initializer_list<TByteSpan> bytes);

}  // namespace sys

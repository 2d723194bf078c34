// TCharTable: a named 256-entry byte map; converting a text through it
// replaces every byte c by Map[c].
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "tv/objects/Object.h"

constexpr uint32_t idCharTable = 6000;

class TCharTable : public TObject {
 public:
  static constexpr int MaxDescription = 25;

  // The description is cut to 25 characters; `map` holds 256 bytes.
  TCharTable(std::string_view description, const uint8_t* map);

  uint32_t StreamType() const override { return idCharTable; }
  // The 26 description bytes exactly as held (padding included), then Map.
  void Store(TStream& s) const override;
  // Reads a stored table; a length byte above 25 is a read error.
  static std::unique_ptr<TCharTable> Load(TStream& s);
  static std::unique_ptr<TObject> Build(TStream& s) { return Load(s); }

  std::string_view DescriptionText() const {
    return {Description + 1, static_cast<uint8_t>(Description[0])};
  }

  // Length byte and 25 characters; the bytes after the text are zero in
  // tables the program makes, and kept as read in tables from a file.
  char Description[1 + MaxDescription] = {};
  uint8_t Map[256] = {};

 private:
  TCharTable() = default;
};

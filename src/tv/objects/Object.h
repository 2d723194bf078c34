// TObject: the common base of everything that can be put into a stream.
#pragma once
#include <cstdint>

class TStream;

class TObject {
 public:
  virtual ~TObject();
  // The registered type id under which Put stores the object; 0 means the
  // object cannot be stored.
  virtual uint32_t StreamType() const { return 0; }
  // Writes the object's record (without its type id, which Put writes).
  virtual void Store(TStream& s) const;
};

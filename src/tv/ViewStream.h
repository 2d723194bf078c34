// Stored records of the framework's views, and references between the
// subviews of one group (scroll bars of an editor, say).
#pragma once
#include <memory>

#include "tv/objects/Stream.h"
#include "tv/objects/TypeRegistry.h"

class TGroup;
class TView;

// The index of `peer` within the group being stored, or none.
void PutPeerViewPtr(TStream& s, const TView* peer);
// Fills *slot with the peer when the group's loading finishes.
template <class T>
void GetPeerViewPtr(TStream& s, T** slot) {
  s.AddFixup(s.ReadInt32(), slot);
}
// A subview of `group`, stored after the group's record as its index (or
// none), as a window stores its frame or its editor.
void PutSubViewPtr(TStream& s, const TGroup& group, const TView* sub);
// nullptr for none; an index outside the subviews sets the stream's error.
TView* GetSubViewPtr(TStream& s, const TGroup& group);
// The same, for a subview that must be a T: another type sets the error.
template <class T>
T* GetSubViewPtr(TStream& s, const TGroup& group) {
  TView* v = GetSubViewPtr(s, group);
  T* typed = dynamic_cast<T*>(v);
  if (v && !typed) s.Error(stGetError);
  return typed;
}
// Registers a stream type whose object is made by `make` and then reads its
// record with `load`.
template <class T, class Make, class Load>
void RegisterViewType(uint32_t id, Make make, Load load) {
  RegisterType(id, [make, load](TStream& s) -> std::unique_ptr<TObject> {
    std::unique_ptr<T> v = make();
    load(*v, s);
    return v;
  });
}
// Registers the framework's own view types with the stream.
void RegisterViewTypes();

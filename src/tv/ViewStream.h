// Stored records of the framework's views, and references between the
// subviews of one group (scroll bars of an editor, say).
#pragma once
#include "tv/objects/Stream.h"

class TView;

// The index of `peer` within the group being stored, or none.
void PutPeerViewPtr(TStream& s, const TView* peer);
// Fills *slot with the peer when the group's loading finishes.
template <class T>
void GetPeerViewPtr(TStream& s, T** slot) {
  s.AddFixup(s.ReadInt32(), slot);
}
// Registers the framework's own view types with the stream.
void RegisterViewTypes();

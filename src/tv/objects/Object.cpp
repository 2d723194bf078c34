/*
 * Supplies the base destructor and a Store that writes nothing.
 */
#include "tv/objects/Object.h"

TObject::~TObject() = default;

void TObject::Store(TStream&) const {}

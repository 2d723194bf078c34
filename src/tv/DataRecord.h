// Data records: what GetData and SetData copy between a view and the code
// that runs it. A record is a plain object, copied byte for byte in the
// order of the view's controls, whose size is the view's DataSize().
#pragma once
#include <type_traits>

template <class Rec>
concept TDataRecord =
    std::is_trivially_copyable_v<Rec> && !std::is_pointer_v<Rec> && !std::is_null_pointer_v<Rec>;

#include "app/Registration.h"

#include "tv/ViewStream.h"

void RegisterQuarnTypes() { RegisterViewTypes(); }

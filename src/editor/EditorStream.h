// Registers the stream types of the editor (70) and the memo (71).
#pragma once

void RegisterEditorTypes();

// The main window minimized and restored: the unowned tool windows and the
// music follow it.
#pragma once

enum class SizeChange { Minimized, Restored };

void onSize(SizeChange change);

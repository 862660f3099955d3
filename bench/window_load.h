#pragma once

#include <sys/types.h>

namespace bench {

/// Processor-seconds that the process spends in each second, all its threads together, over the next few
/// seconds. Throws `FatalError` when it ends.
double LoadOf(pid_t process);
/// The same for a window drawing nothing but a cleared screen: the floor that drawing stands on.
double ClearedWindowLoad();
/// Opens the window that `ClearedWindowLoad` measures, and runs it until it is closed.
int RunClearedWindow();

}  // namespace bench
